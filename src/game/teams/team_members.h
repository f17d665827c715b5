#pragma once

#include "game/server/records/team_records.h"
#include "game/teams/team_info_popup.h"

namespace engine {
class Label;
class Layout;
class ScrollView;
class Sprite;
}  // namespace engine

namespace frizo {

// A member on the MyTeam tab: the info of a member, helps given, and the role menu that leaders open on it.
class FrizoUITeamMemberComponent : public FrizoUITeamInfoComponent {
  public:
    static void Describe(Schema<FrizoUITeamMemberComponent>& schema);

    int64_t memberUserSeq = 0;
    bool isPending = false;

    void Initialize(const MemberData& member, Handle<ScrollView> scroll, int rank, bool pending);
    void OnClickMemberInfo();
    void OnClickPromote();
    void OnClickDemote();
    void OnClickKick();
    void TurnOffBtnGroup();

  private:
    // Asks first, then does it, then shows the tab anew.
    void Confirm(std::string_view action, std::function<void(std::function<void()>)> send);
    void ShowGroup(bool down, bool promote, bool demote);

    Handle<Label> totalHelps;
    Handle<Node> widget;
    Handle<Node> btnGroupUp;
    Handle<Node> btnGroupUpPromote;
    Handle<Node> btnGroupUpDemote;
    Handle<Sprite> btnGroupUpBG;
    Handle<Node> btnGroupDown;
    Handle<Node> btnGroupDownPromote;
    Handle<Node> btnGroupDownDemote;
    Handle<Sprite> btnGroupDownBG;
    Handle<ScrollView> scrollview;
    std::string nickname;
    std::string grade;
};

class FrizoUITeamMemberUnit : public Component {
  public:
    static void Describe(Schema<FrizoUITeamMemberUnit>& schema);

    void Initialize(const std::string& teamType, const MemberData& member, Handle<ScrollView> scroll, int rank,
                    bool isMe);

  private:
    Handle<FrizoUITeamMemberComponent> myInfoComponent;
    Handle<FrizoUITeamMemberComponent> otherInfoComponent;
    Handle<Node> pending;
};

// The MyTeam tab: the player's team, member by member.
class FrizoUITeamMember : public Component {
  public:
    static void Describe(Schema<FrizoUITeamMember>& schema);

    void Initialize();

  private:
    Routine Build(std::vector<MemberData> members);

    Handle<ScrollView> scroll;
    Handle<Layout> container;
    TemplateRef rowTemplate;
};

}  // namespace frizo
