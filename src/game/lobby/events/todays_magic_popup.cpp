/*
 * Runs the daily magic show as a chain of steps, each started by the one before or by the player.
 * The skeleton's "pop" event opens the tapping phase, CheckTouch counts the taps, and the last one
 * calls SetReward, which picks and grants a prize. The prize's fly-in is only queued there and
 * plays in CloseShow. Two flags guard the chain: bIsOnTouch is true just while taps count, and
 * isClosing keeps late events from reviving a show that is ending.
 */
#include "game/lobby/events/todays_magic_popup.h"

#include "engine/draw/label.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/motion/skeleton.h"
#include "engine/ui/button.h"
#include "game/analytics/firebase_manager.h"
#include "game/events/rewards/free_chests.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/screens/ui_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

// Seconds without a tap before the hint to touch appears.
constexpr float kHintAfterSeconds = 1;
constexpr float kPrizeSoundDelay = 2.16f;
constexpr float kCloseStepSeconds = 1.5f;
// The amounts for gold and heart boxes; a prize of another type comes as a single piece.
constexpr int kGoldPrize = 30;
constexpr int kHeartBoxPrize = 5;
constexpr int kTrack = 0;
constexpr const char* kTrickAnimation = "magic";
constexpr const char* kAfterTrickAnimation = "cheer";

// The sound of each tap rises with every third one, and the background changes with it.
struct TapStep {
    int taps;
    const char* sound;
    const char* transition;
};

// CheckTouch finds a row by its position, so the rows must stay in the order of the taps and there
// must be one for each of the kTapsForAPrize taps.
constexpr TapStep kTapSteps[] = {
    {1, "155", nullptr}, {2, "155", nullptr}, {3, "155", "TodaysMagic_bg1_transition"},
    {4, "156", nullptr}, {5, "156", nullptr}, {6, "156", "TodaysMagic_bg2_transition"},
    {7, "157", nullptr}, {8, "157", nullptr}, {9, "157", "TodaysMagic_bg3_transition"},
};

void PlayFx(std::string_view name) {
    FrizoSoundManager::instance->PlayFx(name);
}

}  // namespace

COMPONENT(FrizoTodayMagicReward) {
    FIELDS(goodsType, goodsImg);
}

COMPONENT(FrizoUITodayMagic) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(mainBoard, animCurtain, animZubly, animReward, animHat, animTitle, rewardList, rewardCountText, mainButton,
           claimAdButton, watchAdButton, skelAnim, objTouch, objItem, objTouchEffect);
    HANDLERS(PlayDailyZubly, CheckTouch, OnClickShowAd, PlayFXBeforeReward, PlayFXAfterReward);
}

void FrizoUITodayMagic::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    // The flags and counters below are reset because the same popup object may still hold the
    // values of an earlier show.
    isClosing = false;
    mainBoard->SetActive(true);
    animCurtain->GetNode().SetActive(true);
    animZubly->GetNode().SetActive(false);
    PlayFx("96");
    animCurtain->Play("Open");
    animTitle->Play("Open");
    animReward->GetNode().SetActive(false);
    objTouch->SetActive(false);
    objTouchEffect->SetActive(false);
    for (const Handle<Node>& item : objItem) {
        item->SetActive(false);
    }
    for (const Handle<Button>& button : {mainButton, claimAdButton, watchAdButton}) {
        button->GetNode().SetActive(false);
    }
    bIsOnTouch = false;
    nTouchCounter = 0;
    fTime = 0;
}

void FrizoUITodayMagic::PlayDailyZubly() {
    if (isClosing) {
        return;
    }
    animZubly->GetNode().SetActive(true);
    animZubly->Play("Play");
    skelAnim->SetAnimation(kTrack, kTrickAnimation, false);
    // Queued behind the trick, which plays once; this one then loops until the show ends.
    skelAnim->AddAnimation(kTrack, kAfterTrickAnimation, true);
    // Drops the listener of an earlier run first. With two of them, one "pop" would call
    // ShowReward twice.
    skelAnim->event.Remove(skeletonListener);
    skeletonListener = skelAnim->event.Add(this, [this](const std::string& name) { OnSkeletonEvent(name); });
}

void FrizoUITodayMagic::OnSkeletonEvent(const std::string& name) {
    if (name == "pop") {
        ShowReward();
    }
}

void FrizoUITodayMagic::ShowReward() {
    // The counter stays at nine after the last tap, so a further "pop" cannot open a second round
    // of taps and grant another prize.
    if (isClosing || nTouchCounter >= kTapsForAPrize) {
        return;
    }
    PlayFx("98");
    animReward->GetNode().SetActive(true);
    isAdRewarded = true;
    mainButton->GetNode().SetActive(true);
    bIsOnTouch = true;
    nTouchCounter = 0;
    fTime = 0;
}

void FrizoUITodayMagic::Update() {
    FrizoOutGamePopUpUIBase::Update();
    if (!bIsOnTouch) {
        return;
    }
    // Counts the time since the last tap, as CheckTouch sets it back to zero and hides the hint.
    fTime += Time::Delta();
    if (fTime >= kHintAfterSeconds) {
        objTouch->SetActive(true);
    }
}

void FrizoUITodayMagic::CheckTouch() {
    if (!bIsOnTouch || nTouchCounter >= kTapsForAPrize) {
        return;
    }
    // Uses the count before this tap, so the indexes run from 0 to 8 and objItem needs at least
    // nine entries; at() throws if it has fewer.
    objItem.at(nTouchCounter)->SetActive(true);
    objTouchEffect->SetActive(true);
    Particles::PlayAll(*objTouchEffect);
    ++nTouchCounter;
    fTime = 0;
    objTouch->SetActive(false);
    animHat->Play("TodaysMagic_Hat_touch");

    // The count now includes this tap, hence the minus one. On the third tap the counter goes from
    // 2 to 3, and row 2 gives sound "155" and the first background transition.
    const TapStep& step = kTapSteps[nTouchCounter - 1];
    PlayFx(step.sound);
    if (step.transition) {
        animReward->Play(step.transition);
    }
    if (nTouchCounter == kTapsForAPrize) {
        PlayFx("158");
        // Ends the tapping before the prize is drawn, so no further tap gets through.
        bIsOnTouch = false;
        mainButton->GetNode().SetActive(false);
        SetReward();
        // The prize is already granted by now. Closing within this delay costs the player nothing
        // but the sight of the claim button.
        Invoke(kPrizeSoundDelay, Bind([this] { PlayFXAfterReward(); }), "PrizeSound");
    }
}

void FrizoUITodayMagic::SetReward() {
    // The index has to fall inside rewardList, so the list must not be empty.
    const size_t chosen = Random::Range(0, static_cast<int>(rewardList.size()));
    for (size_t index = 0; index < rewardList.size(); ++index) {
        rewardList[index]->goodsImg->SetActive(index == chosen);
    }
    const eGoodsType type = rewardList.at(chosen)->goodsType;
    FrizoGoods& wallet = Player().GoodsInfo;
    int amount = 1;
    // What the player had before the grant, for the fly-in to start from, so it is read before the
    // wallet changes. With 100 gold the queue gets 100 and 30. Types other than gold and heart
    // boxes start from 0.
    int64_t before = 0;
    if (type == eGoodsType_GOLD_FREE) {
        amount = kGoldPrize;
        before = wallet.GetGold();
    } else if (type == eGoodsType_HEART_KEEP) {
        amount = kHeartBoxPrize;
        before = std::ssize(wallet.heartBoxes);
    }
    rewardCountText->SetText(Format("x{0}", amount));

    const bool granted = type == eGoodsType_HEART_KEEP ? wallet.AddHeartKeep(ContentType::TodayMagic, amount)
                                                       : wallet.AddUserGoods(type, amount, "TodayMagic");
    // The day counts as rewarded only if the wallet took the prize. The sync comes last, so that
    // it carries both the prize and the mark.
    if (granted) {
        FrizoDailyBonusInfo& bonus = Player().dailyBonusInfo;
        bonus.isRewarded = true;
        bonus.dailyBonusRewardDt = ServerSyncTimeManager::NowMs();
        FrizoUILobbyItemGet::EnqueueReward(type, before, amount);
        FrizoUserInfoManager::Instance()->SyncData();
    }
    const std::string goodsName(GetStringValue(type).value_or(""));
    // Logged whether or not the prize was granted.
    FrizoFirebaseManager::LogCustomEvent("TodaysMagic", WithUserInfo({{goodsName, int64_t{amount}}}));
}

void FrizoUITodayMagic::PlayFXBeforeReward() {
    PlayFx("158");
}

void FrizoUITodayMagic::PlayFXAfterReward() {
    PlayFx("99");
    if (!isClosing) {
        claimAdButton->GetNode().SetActive(true);
    }
}

void FrizoUITodayMagic::OnClickClose() {
    if (isClosing) {
        return;
    }
    // Set at once, since CloseShow takes about three seconds and a second click in that time would
    // start it again.
    isClosing = true;
    bIsOnTouch = false;
    StartRoutine(CloseShow());
}

// The curtain falls before the popup goes, and the prize flies in once the lobby shows again.
Routine FrizoUITodayMagic::CloseShow() {
    // A local of the routine, so input stays blocked across both waits and is released when the
    // routine ends.
    const InputBlock block("TodaysMagic");
    for (const Handle<Button>& button : {mainButton, claimAdButton, watchAdButton}) {
        button->GetNode().SetActive(false);
    }
    animCurtain->Play("Close");
    animZubly->GetNode().SetActive(false);
    PlayFx("96");
    co_await Seconds(kCloseStepSeconds);
    animReward->GetNode().SetActive(false);
    // Hidden after the first wait, once the curtain has had its time to fall over the stage.
    mainBoard->SetActive(false);
    co_await Seconds(kCloseStepSeconds);
    // Leaves None behind, so the next show does not try to remove a listener that is already gone.
    skelAnim->event.Remove(std::exchange(skeletonListener, ListenerId::None));
    PlayLobbyFlyIns();
    animCurtain->GetNode().SetActive(false);
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

}  // namespace frizo
