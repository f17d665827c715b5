/*
 * Sets up the boss map whenever it opens and keeps its idle animations going. OnOpened leads to
 * Init, which copies the saved record into the screen's own fields, draws the stages, cylinders,
 * boss and chest from them, and places the hero. It then starts the return sequence or, on the
 * first visit, leaves the screen in tutorial mode. The order in Init matters: InitInfo sets the
 * stage index that PlaceHero reads, and PlaceHero sets the position that SetScrollFromHero reads.
 */
#include "game/lobby/boss/evil_spider.h"

#include "engine/motion/skeleton.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/basics/singleton.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby/boss/boss_map_stage.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"
#include "game/startup/loading_manager.h"

namespace frizo {
namespace {

constexpr float kBossEndScroll = 0.22f;
constexpr int kFirstCylinderAfter = 3;
constexpr int kSecondCylinderAfter = 6;
constexpr int kLaughFrom = 60;
constexpr int kLaughEvery = 4;
constexpr int kFirstIdleShare = 60;
constexpr int kHeroIdles = 3;

FrizoUserBossStageInfo& Record() {
    return Player().BossStageInfo;
}

}  // namespace

COMPONENT(FrizoOutGameEvilSpider) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(Stage, Chest, Boss, BossBroken, Slinder1, Slinder1Boom, Slinder2, Slinder2Boom, Zubly, objChar);
    FIELDS(objBossRun, objChset, obj3LevelReward, obj6LevelReward, scrollBar, objDrag);
    FIELDS(objHightlightBoss, objTutoTile1, objTutoMSG1, objTutoMSG2, objEvilHeartTutoEffect, objEvilHeart,
           fMovingTime);
    HANDLERS(OnClickTutoEvilHeart, OnClickShowInfo, OnClick_EvilHeartCharge, ShowEvilHeartCharge);
}

Handle<FrizoOutGameEvilSpider> FrizoOutGameEvilSpider::Instance() {
    return SceneInstance<FrizoOutGameEvilSpider>();
}

void FrizoOutGameEvilSpider::Awake() {
    ClaimSceneInstance(this);
    // The idle clips don't loop, so the end of one is what picks the next. PickBossIdle ignores
    // the call once isBossIdle is false, which keeps es_boom and es_down from being replaced.
    Boss->completed.Add(this, [this](const TrackEntry&) { PickBossIdle(); });
    Zubly->completed.Add(this, [this](const TrackEntry& entry) {
        // The jump's end must not pick an idle here: MoveHero has already queued zubly_idle01
        // behind it, and the end of that clip resumes the random picks.
        if (entry.name.starts_with("zubly_idle")) {
            PickHeroIdle();
        }
    });
}

void FrizoOutGameEvilSpider::OnOpened(UIOption option) {
    LogInfo("Open Evil Spider");
    FrizoOutGameMainUIBase::OnOpened(option);
    FrizoSoundManager::instance->PlayBgm("OutGameBGM");
    if (const auto open = OptionAs<MainMenuOpenOption>(option);
        open && open->reservedSubUI_ != eOutGameSubUIType_None) {
        FrizoOutGameUIManager::Instance()->OpenSubUI(open->reservedSubUI_, open->openOption_);
    }
    Init();
}

void FrizoOutGameEvilSpider::OnClickClose() {
    if (bIsProcessing) {
        return;
    }
    Record().bIsPreUIBoss = true;
    FrizoLoadingManager::Instance()->ShowPreBossMapLoading(1);
}

void FrizoOutGameEvilSpider::Init() {
    // Undoes what an earlier visit hid. InitInfo then hides the two reward nodes again if the last
    // stage is already past them.
    for (const Handle<Node>& shown : {objDrag, obj3LevelReward, obj6LevelReward}) {
        shown->SetActive(true);
    }
    objBossRun->SetActive(false);
    bIsProcessing = false;
    fTime = 0;
    InitInfo();
    PickHeroIdle();
    PlaceHero();
    ShowEvilHearts(Player().GoodsInfo.Count(eGoodsType_EVIL_HEART));
    if (Player().IsShowTutorial(eOutGameTutorialType_EVILSPIDER_MAP)) {
        bisTutorial = false;
        SetScrollFromHero();
        StartRoutine(ReturnSequence());
        return;
    }
    Player().ShowTutorial(eOutGameTutorialType_EVILSPIDER_MAP);
    // Keeps IsBusy true, so stage taps, the info button and the touch hint stay off until
    // TutorialScroll clears it. ReturnSequence doesn't run on this visit.
    bisTutorial = true;
    objDrag->SetActive(false);
    // TutorialScroll starts from this same fraction, so the view doesn't jump when the scroll
    // begins.
    scrollBar->SetFraction(kBossEndScroll);
    objHightlightBoss->SetActive(true);
}

void FrizoOutGameEvilSpider::InitInfo() {
    FrizoUserBossStageInfo& record = Record();
    nLastBossStageIndex = record.nLastStageID;
    nLastBossStartStageIndex = record.nLastStartStageID;
    // Only the two ids are saved: a start beyond the last stage is the beaten boss.
    record.bIsAllClear = record.bIsAllClear || record.nLastStartStageID > kStages;
    bIsAllClear = record.bIsAllClear;
    // The reward nodes follow the last stage, while the cylinders below follow the start stage.
    // Back from stage 3, last is 4 and start is 3: the reward node is already hidden, but the
    // first cylinder still stands for BreakCylinder to break.
    obj3LevelReward->SetActive(nLastBossStageIndex <= kFirstCylinderAfter);
    obj6LevelReward->SetActive(nLastBossStageIndex <= kSecondCylinderAfter);
    record.bIsBossOn = false;
    record.bIsMidBossOn = false;
    // Without a saved start the two indexes become equal, so ReturnSequence finds nothing to play
    // out.
    if (nLastBossStartStageIndex < 0) {
        nLastBossStartStageIndex = nLastBossStageIndex;
    }
    const int start = nLastBossStartStageIndex;
    for (int i = 0; i < kStages; ++i) {
        // Stage ids count from 1 and the list from 0. With start 4, entries 0 to 2 are cleared,
        // entry 3 is open and the rest are closed; with start 11 all ten are cleared.
        const int type = i < start - 1    ? FrizoOutGameBossMapStage::kCleared
                         : i == start - 1 ? FrizoOutGameBossMapStage::kOpen
                                          : FrizoOutGameBossMapStage::kClosed;
        Stage.at(i)->Init(type, i + 1);
    }
    objChset->SetActive(start <= kSecondCylinderAfter);
    Slinder1->SetAnimation(0, start <= kFirstCylinderAfter ? "cylinder_idle1" : "cylinder_down", true);
    Slinder2->SetAnimation(0, start <= kSecondCylinderAfter ? "cylinder_idle1" : "cylinder_down", true);
    Slinder1Boom->SetActive(false);
    Slinder2Boom->SetActive(false);
    BossBroken->SetActive(bIsAllClear);
    // On the way back from stage 10, start is still 10, so unless the record is already marked all
    // clear the boss is drawn alive and BreakBoss has something to break.
    if (bIsAllClear) {
        scrollBar->SetFraction(kBossEndScroll);
        isBossIdle = false;
        Boss->SetAnimation(0, "es_down", true);
    } else {
        isBossIdle = true;
        PickBossIdle();
    }
    Chest->InitChest(bIsAllClear);
}

void FrizoOutGameEvilSpider::PickBossIdle() {
    if (!isBossIdle) {
        return;
    }
    const int roll = Random::Range(0, 100);
    // From 60 up, multiples of four laugh (60, 64, 68 and so on), which makes about one idle in
    // ten a laugh.
    if (roll >= kLaughFrom && roll % kLaughEvery == 0) {
        Boss->SetAnimation(0, "es_laugh", false);
        FrizoSoundManager::instance->PlayFx("148");
    } else {
        Boss->SetAnimation(0, "es_idle", false);
    }
}

void FrizoOutGameEvilSpider::PickHeroIdle() {
    const int roll = Random::Range(0, 100);
    // Below 60 it is idle 1; above that the remainder spreads the rolls evenly, so 60 gives 1, 61
    // gives 2 and 62 gives 3. Idle 1 thus comes up about three times in four.
    const int idle = roll < kFirstIdleShare ? 1 : roll % kHeroIdles + 1;
    Zubly->SetAnimation(0, Format("zubly_idle0{0}", idle), false);
}

// On the node where the hero stands; past the last one, on that.
void FrizoOutGameEvilSpider::PlaceHero() {
    // A start of 0 or less falls back to the first node, which keeps the index within the list.
    const int node = std::clamp(nLastBossStartStageIndex, 1, kStages) - 1;
    objChar->position = Stage.at(node)->GetNode().position;
}

void FrizoOutGameEvilSpider::SetScrollFromHero() {
    const float top = Stage.back()->GetNode().position.y;
    const float bottom = Stage.front()->GetNode().position.y;
    // Gives 0 at the last stage's height and 1 at the first one's. With top 1000, bottom 0 and the
    // hero at 250, the result is 0.75. The first and last stage must differ in height, or this
    // divides by zero.
    scrollBar->SetFraction((objChar->position.y - top) / (bottom - top));
}

void FrizoOutGameEvilSpider::ShowEvilHearts(int count) {
    nEvilHeartCount = count;
    for (int i = 0; i < std::ssize(objEvilHeart); ++i) {
        // A count of 3 lights the first three icons. A count beyond the icons lights them all,
        // while nEvilHeartCount keeps the full number.
        objEvilHeart[i]->SetActive(i < count);
    }
}

bool FrizoOutGameEvilSpider::IsCovered() const {
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    return ui->CurPopUpUI || ui->CurSubUI;
}

bool FrizoOutGameEvilSpider::IsBusy() const {
    // The common gate for stage taps, the info button and the touch hint. The close button checks
    // bIsProcessing alone, so it also works during the tutorial.
    return bIsProcessing || bisTutorial || IsCovered();
}

}  // namespace frizo
