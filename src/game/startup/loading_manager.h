#pragma once

#include <deque>
#include <functional>
#include <map>

#include "game/analytics/log_pairs.h"
#include "game/foundation/basics/ask_hook.h"
#include "game/foundation/basics/singleton.h"
#include "game/server/login_platform.h"
#include "game/server/records/session_records.h"

namespace frizo {

class FrizoTitleController;
class FrizoUIIntro;
class FrizoUILoading;
class FrizoUILoadingBoss;
class FrizoUISimplePopup;

// Owns all that stands between two screens of the game: the title sequence, the scene changes with their loading
// screens, the lobby's refresh, and the popups that may appear over any scene.
class FrizoLoadingManager : public SingletonMono<FrizoLoadingManager> {
  public:
    using Actions = std::vector<std::function<void()>>;

    // Where a stage that is left leads to.
    static constexpr int kBackToLobby = 1;
    static constexpr int kBackToBossMap = 2;
    // The plain setting that marks the policy as shown.
    static constexpr const char* IS_APP_FIRST_START = "IS_APP_FIRST_START";

    static void Describe(Schema<FrizoLoadingManager>& schema);

    bool bIsStageLoad = false;  // The stage bundles are open.

    // From the title screen to the lobby or, for a new player, into a stage.
    void ShowTitle();
    // Signs in with a platform chosen on the title, or links the player's account to it.
    void SaveProgress(eLoginPlatform platform, std::function<void(bool)> callback);
    Handle<FrizoTitleController> TitleController() const { return titleController; }

    // Into the stage that the player's record names, after a transition.
    void ShowPreLoading();
    void ShowPreBossLoading();
    // 0 leads from the lobby to the boss map, anything else back.
    void ShowPreBossMapLoading(int nType);
    void InGameLoad();
    // The stage opens once the intro has finished.
    void InGameLoadIntro();
    void OutGameLoad(int clearFlag, bool showNextStageInfo);

    // Signs in if need be, fetches the player's data anew and reloads the lobby. When the sign-in fails, the scene
    // stays as it is. Run the routine on this object, which outlives the scene.
    void LobbyRefresh();
    Routine RefreshCoroutine();
    void ShowLoginProcess();
    void HideLoginProcess();
    bool IsShowLoadingScreen() const;
    void ShowLoadingIndicator(bool on);
    bool IsShowLoadingIndicator() const;

    // These two take keys of out-game texts.
    void ShowMsgPopup(std::string_view title, std::string_view msg, std::string_view btn);
    void ShowErrorPopup(std::string_view title, std::string_view msg, std::string_view btn);
    void HideMsgPopup();
    // One popup serves both: yes and no, or play offline and retry. The actions have to hide it.
    void ShowAccountWarningPopup(Actions actions);
    void ShowForcedOfflinePopUp(Actions actions);
    void HideAccountWarningPopup();
    // In place of a restart that the server has asked for too often: play offline, or try again afresh.
    void OfferOfflineAfterRestarts();
    void ShowBannedMessage(int64_t blockBeginDt, int64_t blockEndDt, const std::string& blockReason);
    bool IsShowingPopup() const;

    static void QuitApp();
    static void ErrorQuit() { QuitApp(); }
    // Only web pages over HTTPS and store pages are opened, since the address may come from the server.
    static void OpenURL(std::string_view url);
    static void SendCustomEvent(std::string_view methodName, LogPairs parameters);

    // The live events' share of the contents fetch, which the event manager answers while it is there. Without it the
    // fetch leaves that share out.
    static inline AskHook<Routine()> eventsFetch;

    void Awake() override;

  private:
    Routine TitleRoutine();
    Routine StartOnline();
    // False when the answer stops the app.
    bool AcceptGateway(const GatewayResponse& answer);
    void ShowUpdateNotice(const std::string& marketUrl);
    Routine ShowNotices();
    void ShowQueuedNotice();
    Routine DoFirstLogin(bool isPlatformNone);
    Routine ExplainFailedLogin(ErrorType code);
    Routine OfferOfflinePlay();
    Routine StartStore();
    Routine LeaveTitle(eLoginPlatform prevPlatform);

    // The steps that the title and the refresh share.
    static Routine StartSignInServices();
    static bool AreSignInServicesReady();
    static Routine FetchPlayer();
    static Routine FetchContents();
    static bool HasReachedLobby();
    static Routine LoadLobby();

    static Routine SignInAgain();

    Routine LoadInGame();
    Routine InGameLoadAfterIntro();
    Routine LoadOutGame();
    void ShowPostLoading();
    void ShowPostBossLoading();
    void ShowLoadingScreen(const std::vector<std::string>& names);
    void SetLoadingText(std::string_view key);
    void SetLoadingUIOff();

    Handle<Node> loadingIndicator;
    Handle<FrizoUILoading> loadingUI;
    Handle<FrizoUILoadingBoss> bossLoadingUI;
    Handle<FrizoUIIntro> introUI;
    Handle<FrizoTitleController> titleController;
    Handle<Node> trUiRoot;
    Handle<FrizoUISimplePopup> accountWarningPopup;
    Handle<FrizoUISimplePopup> msgPopup;
    Handle<FrizoUISimplePopup> errorPopup;
    // Names of templates in Common/Loading.
    std::vector<std::string> LInGameLoadingName;
    std::vector<std::string> LOutGameLoadingName;
    std::vector<std::string> LBossGameLoadingName;
    float fShowTime = 1;

    std::deque<GatewayResponse::Notice> noticeQueue;
    std::map<std::string, Handle<Node>> dicCachedLoadingScreen;
    Handle<Node> currentLoadingScreen;
    int nStageClearFlag = 0;
    bool bShowNextStageInfo = false;
};

}  // namespace frizo
