#pragma once

#include "game/server/records/team_records.h"
#include "game/teams/team_tab.h"

namespace engine {
class Layout;
class TextField;
}  // namespace engine

namespace frizo {

// One team of a list: its badge, name and size, and a join button, or a pending one while a request waits.
class FrizoUITeamRecommendUnit : public Component, public IFrizoTeamUnitHandler {
  public:
    static void Describe(Schema<FrizoUITeamRecommendUnit>& schema);

    int64_t teamSeq = 0;
    bool isRejected = false;
    // Recommend or Search: what the info popup reports it was opened from.
    std::string listName = "Recommend";

    void SetData(const TeamSummary& team, bool rejected);
    void OnClickJoin();
    void OnClickPending();
    void OnClickClosedTeam() override;

  private:
    Handle<Label> teamName;
    Handle<Sprite> teamBadge;
    Handle<Label> teamMembers;
    Handle<Node> btnJoin;
    Handle<Node> btnPending;
    int badgeNumber = 1;
};

// The search list uses the same row.
using FrizoUITeamSearchUnit = FrizoUITeamRecommendUnit;

// The Teams tab: the teams that the server recommends.
class FrizoUITeamRecommend : public Component {
  public:
    static void Describe(Schema<FrizoUITeamRecommend>& schema);

    void Initialize(std::function<void()> callback = {});

  private:
    void Show(const TeamRecommendResponse& answer);

    Handle<Layout> container;
    TemplateRef rowTemplate;
    Handle<Node> noResult;
};

// The search tab: a field, and the teams whose names hold its text.
class FrizoUITeamSearch : public Component {
  public:
    static void Describe(Schema<FrizoUITeamSearch>& schema);

    void ShowResult(const TeamSearchResponse& answer);
    // The search button sends what the field holds, as its submit does.
    void OnClickSearch();

    void OnDisable() override;

  private:
    Handle<TextField> field;
    Handle<Layout> container;
    TemplateRef rowTemplate;
    Handle<Node> noResult;
};

// Fills a list with a row for each team.
void ShowTeamRows(Layout& container, const TemplateRef& rowTemplate, const TeamListResponse& answer,
                  std::string_view listName);

}  // namespace frizo
