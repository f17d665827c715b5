#pragma once

#include "engine/draw/atlas.h"
#include "game/screens/bases/screen_base.h"
#include "game/server/records/team_records.h"
#include "game/teams/profile_picture.h"

namespace engine {
class Label;
class Layout;
class ScrollView;
class Sprite;
class Toggle;
}  // namespace engine

namespace frizo {

class FrizoUILeaderboard;
class FrizoUIDragController;

// One row of a ranking: a player, a team or a friend. A row of someone in a team opens a button to see that team.
class FrizoUILeaderboardUnit : public Component {
  public:
    static void Describe(Schema<FrizoUILeaderboardUnit>& schema);

    int64_t teamSeq = 0;
    Handle<FrizoUILeaderboard> leaderboard;

    void InitializePlayer(const PersonalRank& rank);
    void InitializeTeam(const TeamRank& rank);
    // Calls `pictured` once the friend's picture has come, or failed to.
    void InitializeFriend(const FriendsRank& rank, int position, std::function<void()> pictured);
    void OnClickUnit();
    void OnClickViewTeam();
    void HideTeamButton();

  private:
    void ShowPerson(const PersonalRank& rank, bool showTrophy);
    void ShowPicture(std::shared_ptr<const Texture> picture);
    void ShowRankOf(int64_t rank);

    Handle<Sprite> plate;
    Handle<Node> personalUnit;
    Handle<Label> nickName;
    Handle<Label> noTeamNickName;
    Handle<Node> teamContainer;
    Handle<Sprite> personalTeamBadge;
    Handle<Label> personalTeamName;
    Handle<Node> trophy;
    Handle<Label> trophyCount;
    Handle<Label> level;
    Handle<Node> team;
    Handle<Label> teamNickName;
    Handle<Sprite> teamTeamBadge;
    Handle<Label> teamScore;
    Handle<Node> rankFirst;
    Handle<Node> rankSecond;
    Handle<Node> rankThird;
    Handle<Node> rankOther;
    Handle<Label> rankOtherLabel;
    Handle<Node> widget;
    Handle<Node> teamBtnContainer;
    Handle<Node> teamBtnTop;
    Handle<Node> teamBtnBottom;
    Handle<Node> face;
    Handle<Sprite> profile;
    Handle<Node> noProfile;
    bool isTeamRow = false;
    ProfilePicture picture;
};

// The lobby's leaderboard tab: players and teams of the world or the country, and the player's friends.
class FrizoUILeaderboard : public FrizoOutGameMainUIBase {
  public:
    NESTED_ENUM_CLASS(LeaderboardTabType, None, Players, Teams, Friends);

    static void Describe(Schema<FrizoUILeaderboard>& schema);
    static Handle<FrizoUILeaderboard> Instance();

    LeaderboardTabType currentLeaderboardType = LeaderboardTabType::None;
    bool isWorld = true;
    bool isInitialized = false;

    void LoadLeaderboard(LeaderboardTabType tab, bool world, bool isInitialize);
    void OnClickSelectType(const std::string& name);
    void OnClickSelectArea(const std::string& name);
    void OnConnectFacebook();
    void ShowLoadingPanel(bool on);
    void SetScrollMask(bool on);
    void OnClickTeamBtnCallback(Handle<FrizoUILeaderboardUnit> unit);

    void Start() override;
    void OnEnable() override;
    void OnOpened(UIOption option) override;
    void OnClosed(UIOption option) override;

  private:
    void OnFacebookConnected(ErrorType errorType, bool changeUser);
    Routine Build(LeaderboardTabType tab, bool world);
    Routine ShowPanel(Handle<Node> panel, Handle<Layout> container);
    Handle<Toggle> ToggleNamed(std::string_view part) const;

    Handle<Node> tab;
    Handle<Node> region;
    Handle<Node> playersPanel;
    Handle<Node> teamPanel;
    Handle<Node> friendsPanel;
    Handle<Node> noResult;
    Handle<Node> loadFailed;  // In place of the list whose load failed, until the next try.
    Handle<Node> friendsNotConnectedFB;
    Handle<Node> friendsConnectedFB;
    Handle<Node> friendsNoInternetConnetction;
    Handle<Label> countryNameSelected;
    Handle<Label> countryNameNotSelected;
    Handle<Layout> playersContainer;
    Handle<Layout> teamContainer;
    Handle<Layout> friendsContainer;
    std::vector<Handle<Toggle>> toggles;
    TemplateRef rowTemplate;
    Handle<Node> LoadingPanel;
    Handle<Node> fixingNow;
    Handle<Node> window;
    Handle<Node> scrollMask;
    Handle<FrizoUIDragController> dragController;
    Handle<FrizoUILeaderboardUnit> clickedUnit;
    RoutineId building = RoutineId::None;
    bool isShown = false;          // The last load has been built to its end.
    int countFacebookFriends = 0;  // Friend rows still waiting for their picture.
};

}  // namespace frizo
