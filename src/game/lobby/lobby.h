#pragma once

#include <functional>
#include <vector>

#include "game/foundation/basics/singleton.h"
#include "game/screens/bases/screen_base.h"

namespace engine {
class Animator;
class Label;
class Layout;
class Panel;
class ScrollView;
class Sprite;
}  // namespace engine

namespace frizo {

class BadgeProgress;
class FrizoUILobbyItemGet;
struct Episode;

// The main screen: a strip of five tab pages, with the episode's landscape and the play button on the middle one. It
// keeps the alarms for the change of day and the ends of events, and follows the network going and coming.
class FrizoLobby : public FrizoOutGameMainUIBase {
  public:
    enum Tab { kShopTab, kLivesTab, kHomeTab, kTeamTab, kLeaderboardTab, kTabCount };

    static void Describe(Schema<FrizoLobby>& schema);
    // Empty until the lobby of this scene has been shown.
    static Handle<FrizoLobby> Instance() { return SceneInstance<FrizoLobby>(); }

    Handle<Label> uiGoldCountLabel;
    Handle<Panel> pTop;
    // Over the top bar's buttons while a lesson lifts it into sight.
    Handle<Node> objTopShield;
    // Where rewards fly to.
    Handle<Node> objGoldPos;
    Handle<Node> objHeartPos;
    int currTapIndex = kHomeTab;
    bool isDirectingEnded = false;  // The first opening sequence is over.

    // The event and reward buttons of the Home page. Their components hide them again when their feature is off.
    Handle<Node> objChampsResultBtn;
    Handle<Node> objStarRaceResultBtn;
    Handle<Node> objTeamRaceResultBtn;
    Handle<Node> objTeamChestResultBtn;
    Handle<Node> objWhatIsNextBtn;
    Handle<Node> objDailyBonusBtn;  // Today's magic.
    Handle<Node> objCheckMateBtn;
    Handle<Node> objTreasureHuntBtn;
    Handle<Node> objCrownRush;
    Handle<Node> objBoss;
    Handle<Node> objStarSafe;
    Handle<Node> objDailyMission;
    Handle<Node> objStarCollect;
    Handle<Label> uiWhatIsNext;
    // The crown rush's crowns on the play buttons, for levels 0 to 3.
    std::vector<Handle<Sprite>> crowns;
    Handle<Node> objEffectCrown;
    Handle<Node> objEffectChamCrownCham;

    // The screen on the page that is centred now.
    Handle<FrizoOutGameMainUIBase> CurrUI() const;
    void MoveTap(int nTapIndex);
    // Turns to the Home page whatever is under way, for a lesson that points at one of its buttons.
    void ShowHomePage();
    // Turns to the page that holds the node, unless it is on its way there; false when no page holds it.
    bool ShowPageOf(const Node& node);
    // No drag turns the page while the pages are held; the lobby still turns them itself.
    void HoldPages(bool held);
    // Over the top bar's buttons while a lesson has lifted the bar above its dark, for a reward to fly to its counter
    // in sight: they wait for the lesson's end.
    void ShieldTop(bool shielded);

    void SetCoinCount();
    // Counts the gold label from one amount to the other.
    void UpdateCost(int64_t now, int64_t end);
    // Plays the queued fly-ins.
    void LobbyRewardGetProcessing();
    void OnFinishDeferredPurchase(std::string finishedProduct, std::function<void()> btnCallback);
    // Grants the purchases that the store reports as restored, and presents them.
    void OnRestore(bool isForcedRestore);
    // Presents that purchase, or else every purchase that finished while the lobby was away.
    Routine ShowPurchaseDirecting(std::optional<std::string> purchasedProduct, std::function<void()> btnCallback);
    // These two start their animation and return the seconds that it takes.
    float LevelUpProcessing();
    float CrownRushProcessing();

    // The gauges on the star-collect and daily-mission buttons.
    Handle<BadgeProgress> StarGauge() const;
    Handle<BadgeProgress> DailyMissionGauge() const;
    // Once the star chest's goods are collected, from the button's chest or the star-collect popup's.
    void ClaimStarChest();

    // Which event buttons show, and in what state.
    void SetOpenContents();
    void SetBadgeState(bool offline);
    // The Home page of the champions league; also when its introduction closes.
    void SetChampionsLeague();
    // The first visit of a league event greets the player first.
    void InitializeChampionLeague();
    // Lays both button columns out again after a button has come or gone.
    void ChildReposition();

    // The buttons of the Home page.
    void OnClickStarCollectBtn();
    void OnClickWhatIsNextBtn();
    void OnClickStarSafe();
    void OnClickCheckMate();
    void OnClickZublinasGift();
    void OnClickCrownRush();
    void ShowChampionsLeagueResult();
    void ShowStarRaceResult();
    void ShowTeamRaceResult();
    void ShowTeamChestResult();

    void OnClickGameStart();
    void OnClickEvilSpider();
    void OnClickCoin();
    void OnRechargeHeart();
    // What the team and shop tabs do for their tutorials.
    void OnClickTeam();
    void OnClickShop();
    void SetCurrentStage(int stage);
    void ReSetEvilSpiderTuto();

    void RefreshLobby();
    void RefreshEvent();
    void RefreshUserInfo();
    void SetNextEventAlarm();
    void OnReachabilityChanged(bool offline);

    void OnOpened(UIOption option) override;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

  private:
    static constexpr int kTabLayer = 1;  // Of the animator.

    static int Level();
    static const Episode& CurrentEpisode();

    void ShowGoldBeforeCheckMateReward();
    // What the shop and the account gift below have the lobby do: count its gold, show a purchase.
    void ListenToTheShop();
    void OnLobbyGoldCountAsked(int64_t now, int64_t end, const std::function<Routine()>& then);
    void ShowBackground();
    void ShowContents();
    // The levels whose players have the ready dialog opened for them when they come back.
    static constexpr int kFirstOpenReadyLevel = 5;
    static constexpr int kLastOpenReadyLevel = 6;

    void ShowLevel(int level);
    Routine StartDirecting();
    Routine ShowAccountNotices();
    void StartLevelActions(int stageNum);
    void OfferMilestonePack();
    void AnnounceStarSafe();
    void AnnounceEpisode();
    void AskForNickname();
    void OpenLeagueStage();
    void OpenLevel();

    void StartLevelLessons();
    void SetOfflineButtons();
    void SetOnlineButtons();
    void ShowCrowns();
    static std::string_view CrownState();
    void SyncDailyMission();
    void ShowDailyMissionButton();
    // The steps of SetBadgeState that belong to the live events.
    void SetEventButtons();
    void SetTreasureHuntButton();
    bool SetLeagueButtons();

    void SetUpTabs();
    void OnClickTab(int index);
    Handle<FrizoOutGameMainUIBase> ScreenOf(int index) const;
    void PlayTab(int index, bool on);
    void OnCentered(int index);
    Routine MoveCoroutine(int index);
    void OnClosePrevTab(int prev);
    void OnChangedTab();
    void CheckTeam();
    void RefreshTeamChest();

    void SetAlarms();
    // Subscribes to the events by which the features below ask the lobby for something.
    void ListenToFeatures();
    void FollowNetwork();
    void ShowNetworkState();
    Routine LobbyReConnection();

    std::vector<Handle<Node>> trTap;
    Handle<ScrollView> uiCenter;
    bool isTapMoving = false;
    RoutineId tabMove = RoutineId::None;
    Handle<Animator> animator;
    Handle<Node> objStartBtn;
    Handle<Node> objChamsStartBtn;
    std::vector<Handle<Label>> NowLevel;
    Handle<Sprite> spriteBG;
    Handle<Node> objAnimatedBg;
    Handle<Layout> uiLeftChild;
    Handle<Layout> uiRightChild;
    Handle<FrizoUILobbyItemGet> lobbyRewardGet;  // May be absent.
    Handle<Node> teamOfflineObj;
    bool allClear = false;  // Every stage of the episodes has been won.
    bool isExitAsked = false;
};

}  // namespace frizo
