#pragma once

#include "game/screens/bases/screen_base.h"
#include "game/server/records/team_records.h"
#include "game/teams/team_info_popup.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace frizo {

// What the popups Team_MyTeamInfo and Team_Change are opened with.
struct FrizoUIMyTeamPopUpOption : FrizoOutGameUIOptionBase {
    TeamInfoData team;
};

struct FrizoUITeamChangeOption : FrizoOutGameUIOptionBase {
    TeamInfoData current;
    TeamInfoData next;
    TeamChangePopUpType type = TeamChangePopUpType::None;
};

void OpenMyTeamPopUp(const TeamInfoData& team);
void OpenTeamChange(const TeamInfoData& current, const TeamInfoData& next, TeamChangePopUpType type);

// The player's own team, with the way out of it and, for its leaders, the way to edit it.
class FrizoUIMyTeamPopUp : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUIMyTeamPopUp>& schema);

    eOutGamePopUpUIType GetUIType() const override { return eOutGamePopUpUIType_Team_MyTeamInfo; }
    void OnOpened(UIOption option) override;
    void Initialize(const TeamInfoData& team);
    void OnClickEdit();
    void OnClickLeave();
    void OnClickClose() override;

  private:
    Routine Leave();

    Handle<Sprite> teamBadge;
    Handle<Label> teamName;
    Handle<Label> teamDesc;
    Handle<Label> teamMemberCnt;
    Handle<Label> teamScore;
    Handle<Label> weeklyHelps;
    Handle<Label> reqLv;
    Handle<Label> teamType;
    Handle<Sprite> teamTypeIcon;  // Open or shut, with the type.
    Handle<Node> editButton;
};

// Asks a member of another team whether to leave it for this one.
class FrizoUITeamChange : public FrizoOutGamePopUpUIBase {
  public:
    static void Describe(Schema<FrizoUITeamChange>& schema);

    void OnOpened(UIOption option) override;
    void Initialize(const TeamInfoData& current, const TeamInfoData& next, TeamChangePopUpType type);
    void OnClickChangeTeam();
    void OnClickClose() override;

  private:
    Routine Change();
    void LogChange(std::string_view pair) const;

    Handle<Label> currTeamName;
    Handle<Sprite> currTeamBadge;
    Handle<Label> nextTeamName;
    Handle<Sprite> nextTeamBadge;
    int64_t currTeamSeq = 0;
    int64_t nextTeamSeq = 0;
    bool isNextTeamClosed = false;
    TeamChangePopUpType popUpType = TeamChangePopUpType::None;
};

}  // namespace frizo
