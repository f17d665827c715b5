// The boss map's taps, its touch hint and its first-visit tutorial.
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "game/analytics/firebase_manager.h"
#include "game/lobby/boss/boss_map_stage.h"
#include "game/lobby/boss/evil_spider.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

constexpr float kHintAfterSeconds = 5;
constexpr float kTutorialScrollSeconds = 3.5f;
constexpr float kBeforeTutorialScroll = 0.5f;
constexpr float kBossEndScroll = 0.22f;

// The stages right before the two cylinders: MilestoneCheck breaks those when the last stage is 4
// or 7.
bool IsMidBossStage(int stage) {
    return stage == 3 || stage == 6;
}

}  // namespace

void FrizoOutGameEvilSpider::OnStageTapped(const FrizoOutGameBossMapStage& stage) {
    if (IsBusy() || stage.StageType() == FrizoOutGameBossMapStage::kClosed) {
        return;
    }
    objTutoTile1->SetActive(false);
    objTutoMSG1->SetActive(false);
    FrizoUserBossStageInfo& record = Player().BossStageInfo;
    record.bIsBossOn = true;
    record.bIsMidBossOn = IsMidBossStage(stage.StageIndex());
    record.nPlayStageID = stage.StageIndex();
    // Replaying an earlier stage must not move the start back: with start 7, a tap on stage 3
    // leaves it at 7.
    record.nLastStartStageID = std::max(record.nLastStartStageID, stage.StageIndex());
    // The record is already filled in at this point, so the heart tutorial merely puts off the
    // ready dialog; OnClickTutoEvilHeart goes on with StartStage.
    if (Player().IsShowTutorial(eOutGameTutorialType_EVILSPIDER_EVILHEART)) {
        StartStage();
        return;
    }
    Player().ShowTutorial(eOutGameTutorialType_EVILSPIDER_EVILHEART);
    objTutoMSG2->SetActive(true);
    objEvilHeartTutoEffect->SetActive(true);
}

void FrizoOutGameEvilSpider::OnClickTutoEvilHeart() {
    objTutoMSG2->SetActive(false);
    objEvilHeartTutoEffect->SetActive(false);
    StartStage();
}

void FrizoOutGameEvilSpider::StartStage() {
    FrizoOutGameUIManager::Instance()->OpenSubUI(eOutGameSubUIType_Ready_EvilSpider);
    if (FrizoFirebaseManager::Instance()) {
        FrizoFirebaseManager::LogCustomEvent("BossLevel", {{"Touch", 1}});
    }
}

void FrizoOutGameEvilSpider::OnClickShowInfo() {
    if (IsBusy()) {
        return;
    }
    // Comes back through ShowDrag when the info dialog closes.
    objDrag->SetActive(false);
    FrizoOutGameUIManager::Instance()->OpenPopUpUI(eOutGamePopUpUIType_EvilSpider_info);
}

void FrizoOutGameEvilSpider::Update() {
    FrizoOutGameMainUIBase::Update();
    UpdateTouchHint();
}

// After a while without a touch, the hero's node shows where to tap.
void FrizoOutGameEvilSpider::UpdateTouchHint() {
    const int start = nLastBossStartStageIndex;
    // The range check protects the lookup below: once the boss is beaten, start is 11 and has no
    // node. Leaving here pauses fTime without resetting it, so the wait goes on from where it
    // stood.
    if (start < 1 || start > kStages || IsBusy() || objTutoMSG1->IsActive() || objTutoMSG2->IsActive()) {
        return;
    }
    const FrizoOutGameBossMapStage& node = *Stage.at(start - 1);
    // A press restarts the five seconds and takes the hint away, even if it hits nothing.
    if (Input::PointerDown() || Input::BackDown()) {
        fTime = 0;
        node.ShowTouchHint(false);
        return;
    }
    fTime += Time::Delta();
    if (fTime > kHintAfterSeconds) {
        node.ShowTouchHint(true);
    }
}

void FrizoOutGameEvilSpider::StartTutorialScroll() {
    StartRoutine(TutorialScroll());
}

// From the boss down to the first stage, where the player is shown what to tap.
Routine FrizoOutGameEvilSpider::TutorialScroll() {
    co_await Seconds(kBeforeTutorialScroll);
    objHightlightBoss->SetActive(false);
    for (float t = 0; t < kTutorialScrollSeconds;) {
        co_await NextFrame();
        t += Time::Delta();
        // The last frame may overshoot, so the share is capped: at t = 3.6 it is 1, not 1.03, and
        // the scroll ends exactly at the first stage.
        scrollBar->SetFraction(std::lerp(kBossEndScroll, 1.0f, std::min(t / kTutorialScrollSeconds, 1.0f)));
    }
    // Taps are accepted from here on. The tile and message shown next stay until OnStageTapped
    // hides them, and the touch hint waits while the message is up.
    bisTutorial = false;
    for (const Handle<Node>& shown : {objTutoTile1, objTutoMSG1, objDrag}) {
        shown->SetActive(true);
    }
}

}  // namespace frizo
