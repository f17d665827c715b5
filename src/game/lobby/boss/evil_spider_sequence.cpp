// The boss map's return from a newly cleared stage: what breaks, the next stage opening, and the hero's jump.
#include "engine/motion/skeleton.h"
#include "engine/ui/scroll_view.h"
#include "game/events/reward_grant.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby/boss/boss_map_stage.h"
#include "game/lobby/boss/evil_spider.h"
#include "game/lobby/events/popups/event_chest.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

constexpr float kBeforeBreaking = 0.5f;
constexpr float kUntilBurst = 0.91f;
constexpr float kBurstSeconds = 1.0f;
constexpr float kBeforeRewardPopup = 0.25f;
constexpr float kUntilBossBroken = 1.6f;
constexpr float kBeforeJump = 0.2f;
constexpr float kBossEndScroll = 0.22f;
constexpr int kAfterFirstCylinder = 4;
constexpr int kAfterSecondCylinder = 7;
constexpr int kAfterBoss = 11;

}  // namespace

Routine FrizoOutGameEvilSpider::ReturnSequence() {
    bIsProcessing = true;
    // The indexes differ after a newly cleared stage: back from stage 3, last is 4 and start is 3.
    // When they are equal there is nothing to play, and the record is simply saved.
    if (nLastBossStageIndex != nLastBossStartStageIndex) {
        // Runs alongside this routine and reports through the two flags awaited below, because the
        // hero's part must wait for the popup to close and not just for the break to end.
        StartRoutine(MilestoneCheck());
        co_await Until([this] { return bIsDestroyObj; });
        co_await Until([this] { return !bIsRewardPopUp; });
        const int start = nLastBossStartStageIndex;
        Stage.at(start - 1)->Init(FrizoOutGameBossMapStage::kCleared, start);
        // Lowered before Open, so that a value left from an earlier opening can't end the wait
        // below at once.
        bIsOpenNextStage = false;
        if (nLastBossStageIndex <= kStages) {
            FrizoSoundManager::instance->PlayFx("153");
            Stage.at(nLastBossStageIndex - 1)->Open();
        } else {
            // After stage 10 the last stage is 11 and no node is left to open, so the flag is
            // raised here to let the wait pass.
            bIsOpenNextStage = true;
        }
        co_await Until([this] { return bIsOpenNextStage; });
        co_await Seconds(kBeforeJump);
        co_await MoveHero();
        // Brings the two level before they are saved, so the next visit doesn't play the same
        // break and jump again.
        nLastBossStartStageIndex = nLastBossStageIndex;
    }
    FrizoUserBossStageInfo& record = Player().BossStageInfo;
    record.nLastStageID = nLastBossStageIndex;
    record.nLastStartStageID = nLastBossStartStageIndex;
    record.SaveLocalStageInfo();
    bIsProcessing = false;
}

Routine FrizoOutGameEvilSpider::MilestoneCheck() {
    bIsDestroyObj = false;
    switch (nLastBossStageIndex) {
        case kAfterFirstCylinder:
            co_await BreakCylinder(Slinder1, Slinder1Boom, eOutGamePopUpUIType_RewardBooster);
            break;
        case kAfterSecondCylinder:
            co_await BreakCylinder(Slinder2, Slinder2Boom, eOutGamePopUpUIType_RewardBomb);
            break;
        case kAfterBoss:
            co_await BreakBoss();
            break;
        default:
            // Other stages break nothing, so the sequence may go on at once.
            bIsDestroyObj = true;
    }
}

Routine FrizoOutGameEvilSpider::BreakCylinder(Handle<Skeleton> cylinder, Handle<Node> burst,
                                              eOutGamePopUpUIType reward) {
    co_await Seconds(kBeforeBreaking);
    bool isBroken = false;
    // The callback holds isBroken by reference, and that variable lives in this routine's frame.
    // The clip therefore has to be replaced before the routine ends, as happens right after the
    // wait below.
    cylinder->SetAnimation(0, "cylinder_boom", true).onComplete = [&isBroken] { isBroken = true; };
    FrizoSoundManager::instance->PlayFx("149");
    // Must be set before bIsDestroyObj: ReturnSequence checks the two in turn, and would otherwise
    // slip through in the quarter second before the popup opens.
    bIsRewardPopUp = true;
    co_await Seconds(kUntilBurst);
    burst->SetActive(true);
    // Hides the burst a second later without holding up this routine, which goes on waiting for
    // the clip's end.
    Invoke(kBurstSeconds, [burst] { burst->SetActive(false); });
    co_await Until([&isBroken] { return isBroken; });
    cylinder->SetAnimation(0, "cylinder_down", true);
    bIsDestroyObj = true;
    co_await Seconds(kBeforeRewardPopup);
    // Without its popup nothing would ever let the sequence go on.
    if (!FrizoOutGameUIManager::Instance()->OpenPopUpUI(reward)) {
        bIsRewardPopUp = false;
    }
}

Routine FrizoOutGameEvilSpider::BreakBoss() {
    scrollBar->SetFraction(kBossEndScroll);
    co_await Seconds(kBeforeBreaking);
    // Must come before the clip starts, or the completed handler from Awake would begin a new idle
    // when es_boom ends.
    isBossIdle = false;
    bool isBroken = false;
    Boss->SetAnimation(0, "es_boom", false).onComplete = [&isBroken] { isBroken = true; };
    FrizoSoundManager::instance->PlayFx("150");
    FrizoSoundManager::instance->PlayFx("151");
    co_await Seconds(kUntilBossBroken);
    BossBroken->SetActive(true);
    objBossRun->SetActive(true);
    // Start is still 10 here, so InitInfo couldn't yet tell from the ids that the boss is beaten;
    // the flag says so already.
    Player().BossStageInfo.bIsAllClear = true;
    co_await Until([&isBroken] { return isBroken; });
    Boss->SetAnimation(0, "es_down", true);
    GiveFinalChest();
    bIsDestroyObj = true;
}

Routine FrizoOutGameEvilSpider::MoveHero() {
    // With last at 11 there is no eleventh node to jump to, and the lookup below would be out of
    // range.
    if (nLastBossStageIndex > kStages) {
        co_return;
    }
    Zubly->SetAnimation(0, "zubly_jump", false);
    Zubly->AddAnimation(0, "zubly_idle01", false);
    FrizoSoundManager::instance->PlayFx("152");
    const Vec2 from = objChar->position;
    const Vec2 to = Stage.at(nLastBossStageIndex - 1)->GetNode().position;
    // A jump to the left gives a positive scale and one to the right a negative one. Taking the
    // absolute value first makes the result independent of the way the hero faced before.
    objChar->scale.x = from.x - to.x > 0 ? std::abs(objChar->scale.x) : -std::abs(objChar->scale.x);
    for (float t = 0; t < fMovingTime;) {
        co_await NextFrame();
        t += Time::Delta();
        // The clamp sets the hero exactly on the node when the last frame overshoots: 0.52 of 0.5
        // seconds counts as 1.
        objChar->position = Lerp(from, to, std::clamp(t / fMovingTime, 0.0f, 1.0f));
        SetScrollFromHero();
    }
}

// The chest is left to the player: the sequence ends while it is open, and its claim ends the wait once more.
void FrizoOutGameEvilSpider::GiveFinalChest() {
    // Both callbacks end in GrantFinalChest, the second with an empty list, so either one hides
    // objChset and clears bIsProcessing.
    OpenEventChest(ContentType::EvilSpider,
                   Bind([this](const std::vector<FrizoGoodsInfo>& goods) { GrantFinalChest(goods); }),
                   Bind([this] { GrantFinalChest({}); }));
}

void FrizoOutGameEvilSpider::GrantFinalChest(std::span<const FrizoGoodsInfo> goods) {
    GrantEventChest(goods, ContentType::EvilSpider);
    bIsProcessing = false;
    objChset->SetActive(false);
}

}  // namespace frizo
