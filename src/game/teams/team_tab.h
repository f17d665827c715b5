#pragma once

#include <functional>

#include "game/screens/bases/screen_base.h"

namespace engine {
class Animator;
class Label;
class ScrollView;
class Sprite;
class Toggle;
}  // namespace engine

namespace frizo {

struct FrizoTeam;
class FrizoUITeamRecommend;
class FrizoUITeamCreate;
class FrizoUITeamSearch;
class FrizoUITeamChat;
class FrizoUITeamChatMsg;
class FrizoUITeamMember;
class FrizoUITeamMemberComponent;
class FrizoUIDragController;

// The panels of the team tab. Below Chat they belong to a player without a team, from Chat on to a member.
NAMED_ENUM_CLASS(TeamTabType, None, Teams, Create, SearchNotJoined, Chat, MyTeam, SearchJoined);

// A row of a team list whose team info popup is open.
class IFrizoTeamUnitHandler {
  public:
    virtual ~IFrizoTeamUnitHandler() = default;
    // The join request to a closed team went out: the row shows that it waits.
    virtual void OnClickClosedTeam() = 0;
};

// The two tab bars of the team tab, with the team's badge, name and counts beside a member's tabs.
class FrizoUITeamTabs : public Component {
  public:
    static void Describe(Schema<FrizoUITeamTabs>& schema);

    std::function<void(TeamTabType)> clickTabCallback;
    TeamTabType currentTab = TeamTabType::None;

    void ShowTab(TeamTabType tab);
    void UpdateTeamInfo(TeamTabType tab);
    // The MyTeam header counts the members of the list beside it, which may be newer than the cached team.
    void ShowMemberCount(int count);
    // Bound to every tab toggle, with the tab's member name.
    void OnClickTab(const std::string& name);
    void OnClickMyTeamInfo();
    void OnClickSerachTextClear();

  private:
    Handle<Toggle> ToggleOf(TeamTabType tab) const;

    Handle<Node> notJoined;
    Handle<Node> joined;
    std::vector<Handle<Toggle>> notJoinedToggle;
    std::vector<Handle<Toggle>> joinedToggle;
    Handle<Sprite> chatTeamBadge;
    Handle<Label> chatTeamName;
    Handle<Label> chatTeamOnline;
    Handle<Label> chatTeamOnlineCnt;
    Handle<Sprite> myTeamBadge;
    Handle<Label> myTeamName;
    Handle<Label> myTeamMemberCnt;
    std::vector<Handle<Node>> searchFields;
};

// The lobby's team tab: a notice below the team level, a maintenance notice while teams are switched off, a notice
// while offline, and otherwise one of five panels chosen by a tab bar. It keeps what those panels share: the open row,
// report button and member menu, and the bookkeeping of a heart just given.
class FrizoUITeam : public FrizoOutGameMainUIBase {
  public:
    static void Describe(Schema<FrizoUITeam>& schema);
    static Handle<FrizoUITeam> Instance();
    // A team popup's request is under way (true) or over (false): the lobby, if there is one, listens, and shows or
    // hides the loading panel of its centred tab when that shows teams.
    static Event<bool>& OnCentredLoadingAsked();

    // From the cached team at start, and from a fresh answer otherwise.
    void Initialize(bool isFirstInit);
    void ShowTabWindow(TeamTabType tab);
    void ShowTab(TeamTabType tab);
    void ShowLoadingPanel(bool on);
    bool IsLoadingShown() const;
    void ShowConnectionFail();
    // In place of the panels, until the tab is next opened: what they were to show did not come. When the team itself
    // did not come, its tabs go too, since they would lead to a team that the game no longer holds.
    void ShowLoadFailed();
    bool IsLoadFailedShown() const;
    // A request to a closed team went in: until the team answers the player is in none, and the tabs say so.
    void ShowRequestWaiting();
    void SearchTeam(const std::string& text);
    // A rebuild of the chat; after a heart was given it keeps the place in the list.
    void UpdateChat(bool isHelpHeart);
    void TurnOffReportBtn();
    void TurnOffMemberBtnGroup();
    void OnClickEvent();

    void Start() override;
    void OnDestroy() override;
    void OnOpened(UIOption option) override;
    void OnClosed(UIOption option) override;

    Handle<FrizoUITeamTabs> teamTabs;
    Handle<FrizoUITeamChat> teamChatPanel;
    IFrizoTeamUnitHandler* selectedUnit = nullptr;
    Handle<Component> selectedUnitOwner;  // Tells whether selectedUnit still lives.
    Handle<FrizoUITeamChatMsg> chatComponent;
    Handle<FrizoUITeamMemberComponent> MemberComponent;
    TeamTabType currentTab = TeamTabType::None;
    bool bIsHelpHeart = false;
    float fSaveScrollValue = 0;
    std::string strSaveHelpMsgSeq;
    int64_t lOldGold = 0;
    Handle<FrizoUITeamChatMsg> saveHelpHeart;

    IFrizoTeamUnitHandler* SelectedUnit() const { return selectedUnitOwner ? selectedUnit : nullptr; }
    void SelectUnit(IFrizoTeamUnitHandler* unit, Handle<Component> owner);

  private:
    Routine UpdateTeamImmediately();
    void ChooseTab(const FrizoTeam* team);
    void OnReachability(bool offline);
    void HidePanels();
    // Vertical drags on the tab's empty room scroll the shown list; across, they turn the lobby's page.
    void RouteDrags(Handle<Component> panel);

    Handle<Node> teamLowLevelNotice;
    Handle<Label> notOpenLabel;
    Handle<FrizoUITeamRecommend> teamRecommendPanel;
    Handle<FrizoUITeamCreate> teamCreatePanel;
    Handle<FrizoUITeamSearch> teamSearchPanel;
    Handle<FrizoUITeamMember> teamMemberPanel;
    Handle<Node> teamLoadingPanel;
    Handle<Node> teamConnectionFailPanel;
    Handle<Node> teamLoadFailPanel;
    Handle<Node> fixingNow;
    Handle<Node> content;
    Handle<FrizoUIDragController> dragController;
    RoutineId immediateCheck = RoutineId::None;

    friend class FrizoUITeamTabs;
};

}  // namespace frizo
