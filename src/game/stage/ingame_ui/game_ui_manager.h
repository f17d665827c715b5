#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/escape_key_process.h"
#include "game/foundation/goods.h"

namespace engine {
class Animator;
class Panel;
class Skeleton;
}  // namespace engine

namespace frizo {

class DailyMission_Item_Count;
class FrizoBossIngameCounter;
class FrizoMissionIcon;
class FrizoRootShakeEffect;
class FrizoUIBossGameQuitDialog;
class FrizoUIBossStageFailDialog;
class FrizoUIChampionsLeagueClearDialog;
class FrizoUIChampionsLeagueFailDialog;
class FrizoUIChampionsLeagueQuitDialog;
class FrizoUICheckMateClearDialog;
class FrizoUICheckMateFailDialog;
class FrizoUICheckMateQuitDialog;
class FrizoUIGameContinueDialog;
class FrizoUIGameOutOfMoveDialog;
class FrizoUIGamePauseDialog;
class FrizoUIGameQuitDialog;
class FrizoUIIngameShop;
class FrizoUIItemButton;
class FrizoUINoEvilHeartPopUp;
class FrizoUIPurchasePopUp;
class FrizoUISelectItemMessage;
class FrizoUIStageClearDialog;
class FrizoUIStageFailDialog;
class FrizoUIStageNoHeartDialog;
class FrizoUIStarInfo;
class FrizoUITurnInfo;

enum eInGameZublyState : int {
    eInGameZublyState_Income,
    eInGameZublyState_Idle,
    eInGameZublyState_Combo01,
    eInGameZublyState_Combo02,
    eInGameZublyState_Success,
    eInGameZublyState_Fail,
    eInGameZublyState_Fail2,
    eInGameZublyState_5Move,
    eInGameZublyState_Out,
};

// Who opened the in-game shop, and so what comes back when it closes.
enum class ShopOpener { None = -1, NoHeart = 1, Continue, BoosterPurchase, ItemPurchase, NoEvilHeart };

// Owns the screen around the board: the HUD, the characters, the intro, the end sequence and the doors to every
// dialog. It holds no rules; it tells the game manager when an animation that the stage waits for is over.
class FrizoGameUIManager : public FrizoEscapeKeyProcess {
  public:
    static void Describe(Schema<FrizoGameUIManager>& schema);
    // Empty outside the game scene.
    static Handle<FrizoGameUIManager> GetInstance();
    static Handle<FrizoGameUIManager> I() { return GetInstance(); }

    // The HUD.
    Handle<Node> uiUIRoot;
    Handle<Node> trUiRoot;  // The parent of effects on the UI.
    Handle<FrizoUITurnInfo> turnInfo;
    Handle<FrizoUIStarInfo> starInfo;
    Handle<Node> pauseButton;
    Handle<Panel> pState;
    Handle<Panel> pStateMission;
    Handle<Panel> uiChar;
    std::vector<Handle<FrizoUIItemButton>> btnItem;
    Handle<FrizoUISelectItemMessage> selectItemMessage;

    // Goals. Group k holds k + 1 icons; the "effect" ones are their copies on the intro's banner.
    Handle<Node> objMissionGroup;
    Handle<Node> objEffectMission;
    std::vector<Handle<Node>> objMissionIcon;
    std::vector<Handle<Node>> objEffectMissionIcon;
    std::vector<Handle<FrizoMissionIcon>> lMissionIcon;
    std::vector<Handle<FrizoMissionIcon>> lEffectMissionIcon;

    // Notices that the game manager plays. Each has an animator on its node.
    Handle<Node> obj5MoveLeft;
    Handle<Node> objShuffleMsg;
    Handle<Node> objBossAttackText;  // Plays when it is activated, and then hides itself.
    Handle<Node> objIngameRecomandItem;
    Handle<Animator> aniRecomaandItem;

    // These two and the dialogs are found by their class when the manager wakes.
    Handle<DailyMission_Item_Count> objDailyMission;
    Handle<FrizoRootShakeEffect> rootShake;
    Handle<Node> itemEffectObject;  // Set by the item at work.

    Handle<Node> dialogs;  // Their parent.
    Handle<FrizoUIStageClearDialog> StageClearDialog;
    Handle<FrizoUIGamePauseDialog> gamePauseDialog;
    Handle<FrizoUIGameQuitDialog> gameQuitDialog;
    Handle<FrizoUIStageFailDialog> gameFailDialog;
    Handle<FrizoUIStageNoHeartDialog> gameNoHeart;
    Handle<FrizoUIGameContinueDialog> gameContinue;
    Handle<FrizoUIGameOutOfMoveDialog> gameOutOfMove;
    Handle<FrizoUINoEvilHeartPopUp> gameNoEvilHeart;
    Handle<FrizoUICheckMateQuitDialog> quitCheckMateDialog;
    Handle<FrizoUICheckMateClearDialog> checkMateClearDialog;
    Handle<FrizoUICheckMateFailDialog> checkMateFailDialog;
    Handle<FrizoUIChampionsLeagueQuitDialog> championsLeagueQuitDialog;
    Handle<FrizoUIChampionsLeagueClearDialog> championsLeagueClearDialog;
    Handle<FrizoUIChampionsLeagueFailDialog> championsLeagueFailDialog;
    Handle<FrizoUIBossStageFailDialog> gameBossFailDialog;
    Handle<FrizoUIBossGameQuitDialog> gameBossQuitDialog;
    Handle<FrizoUIIngameShop> IngameShop;
    Handle<FrizoUIPurchasePopUp> FrizoPurchasePopUp;
    bool bIsFailSoundPlay = false;

    // The intro and the end sequence.
    Handle<Skeleton> gameStartMessage;
    std::vector<std::string> strStartAniName;
    Handle<Skeleton> gameEndMSg;  // The one of the next two that is in use.
    Handle<Skeleton> gameEndMessageStar1;
    Handle<Skeleton> gameEndMessageStar23;
    Handle<Animator> aniMissionClear;
    bool bIsSKip = false;
    bool bIsSkip2 = false;

    // The characters.
    Handle<Skeleton> Zubly;
    eInGameZublyState eZublyState = eInGameZublyState_Income;
    Handle<Node> objBoss;
    Handle<Skeleton> EvilSpider;
    Handle<FrizoBossIngameCounter> EvilCounter;
    Handle<Panel> EvilCounterPanel;
    Handle<Node> objMidBoss;
    Handle<Skeleton> Slinder;
    Handle<FrizoBossIngameCounter> SlinderCounter;
    Handle<Panel> SlinderCounterPanel;
    Handle<FrizoBossIngameCounter> bossCounter;  // Empty on stages without a boss.

    void Awake() override;
    void Update() override;
    void OnEscapeClick() override { OnPauseButtonDown(); }

    // Switch the colliders of the item buttons, of the pause button, and of both.
    void SetItemButtonsTouchable(bool touchable);
    void SetPauseTouchable(bool touchable);
    void SetButtonsTouchable(bool touchable);

    // The doors to the dialogs.
    void OnPauseButtonDown();
    void OnFail();
    void OnFailChampionsLeague();
    void OnFailCheckMate();
    void OnNoHeart();
    void OnNoEvilHeart();
    void OnContinue();
    void OnOutofMove();
    void OnQuitButtonDown();
    void OnQuitCheckmateBtnDown();
    void OnQuitChampionsLeagueBtnDown();
    void OepnBuyItem(eGoodsType goodsType, std::function<void()> callback);
    void CloseBuyItem();
    // OepnBuyItem with CloseBuyItem as the callback.
    void OfferItem(eGoodsType item);
    // The callback is for ShopOpener::BoosterPurchase.
    void OpenIngameShop(ShopOpener nPre, std::function<void()> callback = {});
    void CloseIngameShop();
    bool bIsIngamePopup() const;
    // Whether a dialog is up under which the item buttons do nothing.
    bool IsItemBarCovered() const;

    // These only show the selection, which is the game manager's nSelectItemId. CancelItem also clears it.
    Handle<FrizoUIItemButton> GetItemButton(eGoodsType itemId) const;
    void SelectItem(eGoodsType itemId);
    void DeselectItem();
    void CancelItem();
    // Put the top of the HUD and the bosses behind the item message's overlay, and back.
    void ItemOn();
    void ItemOff();
    bool IsItemEffectRunning() const;

    void SetMissionIcon();
    void PlayPraise();

    void GameStartAni();
    // The slot of strStartAniName.
    static int IntroSlot(int episode, bool isCheckMate, bool isBoss);
    void GameEndAni(bool bIsSkip);
    void SkipClearAni();
    void SkipClearAni2();

    void InitZubly();
    void SetZublyAni(eInGameZublyState eState, bool bIsOneShot = true, bool bIsLoop = false, float fTime = 1);
    std::string GetZublyAniName() const;

    void BossShot();
    void BossFail();
    void BossWin();
    void MidBossShot();
    void MidBossWin();
    void MidBossFail();

    static Vec2 WorldToUI(Vec2 pos);
    static Vec2 UIToWorld(Vec2 pos);

  private:
    using Completion = void (FrizoGameUIManager::*)();

    // The handler belongs to this playing alone: whatever replaces the animation drops it.
    void Play(Skeleton& skeleton, std::string animation, bool loop, Completion onComplete);

    void FindDialogs();
    bool CanPause() const;
    void OpenClearDialog();
    void SetTopLayer(std::string_view layer);

    void StartAniComplete();
    void ShowZubly();
    void ShowBoss();
    void StartCelebration(int grade);
    void EndAniComplete();

    void ZublyComplete();
    void BossIdleEnd();
    void BossShotEnd();
    void BossFailEnd();
    void BossWinEnd();
    void SlinderIdle();
    void SlinderIdleEnd();
    void MidBossShotEnd();
    void MidBossWinEnd();

    bool bIsZublyLoop = false;
    bool bIsZublyOneShot = false;
    float fAniTime = 1;
    bool clearDialogOpened = false;
};

// Lets a clip declare the stage won.
class FrizoAnimationEventController : public Component {
  public:
    static void Describe(Schema<FrizoAnimationEventController>& schema);

    void SetSuccess();
};

}  // namespace frizo
