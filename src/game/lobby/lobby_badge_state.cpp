// Which of the Home page's buttons show, and in what state: the level-gated contents, the crowns and the daily
// mission's sync. The live events' part of this is lobby_event_hooks.cpp.
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/ui/layout.h"
#include "game/events/event_manager.h"
#include "game/lobby/badges/badge_init.h"
#include "game/lobby/lobby.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"
#include "game/server/connection_state.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

// The star chest's button stays hidden on levels 1 and 2 and shows from level 3 on.
constexpr int kStarCollectFromLevel = 3;
constexpr int kWhatIsNextLayer = 1;
constexpr int kCrownLayer = 3;
constexpr int kFullCrowns = FrizoUserGameInfo::kMaxCrownRushLevel;

// The lessons that a level starts when the lobby sets up its contents.
struct LevelLesson {
    // A pointer to a field and not a number: the level is read from the player's own constValue
    // each time the lessons are checked, so a changed value there takes effect without touching
    // the table below.
    int ChangeConstValue::* level;
    eOutGameTutorialType tutorial;
};

constexpr LevelLesson kItemLessons[] = {
    {&ChangeConstValue::UnlockedTutoHammer, eOutGameTutorialType_ITEMHAMMER},
    {&ChangeConstValue::UnlockedTutoPunch, eOutGameTutorialType_ITEMPUNCH},
    {&ChangeConstValue::UnlockedTutoIron, eOutGameTutorialType_ITEMIRON},
    {&ChangeConstValue::UnlockedTutoShuffle, eOutGameTutorialType_ITEMSHUFFLE},
};

// IsShowTutorial tells whether the lesson has already been seen, so a lesson starts here only the
// first time.
void StartUnseen(eOutGameTutorialType tutorial) {
    if (!Player().IsShowTutorial(tutorial)) {
        FrizoOutGameTutorialManager::I()->Init(tutorial);
    }
}

bool IsDailyMissionDue(int level) {
    const FrizoUserInfo& player = Player();
    return level >= player.constValue.UnlockedDailyMissionLevel && !player.dailyMissionInfo.isRewarded;
}

}  // namespace

void FrizoLobby::SetOpenContents() {
    const FrizoUserInfo& player = Player();
    objStarCollect->SetActive(Level() >= kStarCollectFromLevel);
    uiWhatIsNext->SetText(player.whatIsNextInfo.GetUIString());
    // While a what-is-next reward is waiting, the buttons are left as they are. The claim in
    // OnClickWhatIsNextBtn calls this method again, and this check then decides whether the
    // button's look is reset.
    if (!player.whatIsNextInfo.IsRewardAvailable()) {
        // The reset comes before SetBadgeState, which may start the button's active animation on
        // this same animator; the other way round it would wipe that animation out.
        uiLeftChild->GetNode().GetComponent<Animator>()->Rebind();
        if (const Handle<BadgeInit> decorations = uiWhatIsNext->GetNode().GetComponentInParent<BadgeInit>()) {
            decorations->Init();
        }
        SetBadgeState(FrizoConnectionState::IsAirplaneMode());
    }
    Player().CrownRushInfo.SetIsCrown(Level() >= player.constValue.UnlockedCrownRushLevel);
    StartLevelLessons();
}

void FrizoLobby::StartLevelLessons() {
    const ChangeConstValue& levels = Player().constValue;
    // One level carries two lessons in turn. The first visit starts STARCHEST; once that has been
    // seen, a later visit on the same level starts AUTOLEVEL, if that is unseen too.
    if (Level() == levels.UnlockedTutoStarChest) {
        StartUnseen(Player().IsShowTutorial(eOutGameTutorialType_STARCHEST) ? eOutGameTutorialType_AUTOLEVEL
                                                                            : eOutGameTutorialType_STARCHEST);
    }
    for (const LevelLesson& lesson : kItemLessons) {
        // The level must match exactly. A player who is already past it when the lobby sets up
        // does not get the lesson from here.
        if (Level() == levels.*lesson.level) {
            StartUnseen(lesson.tutorial);
        }
    }
}

// Works by hiding the buttons first and then turning on what applies. A button that a later step
// leaves alone therefore stays hidden, which is how the race and treasure hunt buttons are kept
// away while offline.
void FrizoLobby::SetBadgeState(bool offline) {
    for (const Handle<Node>& button :
         {objStarRaceResultBtn, objTeamRaceResultBtn, objTeamChestResultBtn, objCheckMateBtn, objChampsResultBtn,
          objWhatIsNextBtn, objDailyMission, objTreasureHuntBtn, objDailyBonusBtn, objBoss}) {
        button->SetActive(false);
    }
    // Shown afresh, so that its gauge reads the stars again.
    const bool isStarCollectShown = objStarCollect->IsActive();
    objStarCollect->SetActive(false);
    // Puts back the state it had instead of showing it outright, since SetOpenContents may have
    // hidden the chest for a level below 3.
    objStarCollect->SetActive(isStarCollectShown);

    if (!offline) {
        SetEventButtons();
    }
    objCrownRush->SetActive(Player().CrownRushInfo.GetIsCrown());
    if (Player().whatIsNextInfo.IsRewardAvailable()) {
        uiLeftChild->GetNode().GetComponent<Animator>()->Play("Lobby_Btn_WhatIsNext_active", kWhatIsNextLayer);
    }
    ShowCrowns();
    objDailyBonusBtn->SetActive(true);
    LogDebug("Daily bonus rewarded :: {}", Player().dailyBonusInfo.isRewarded);
    if (offline) {
        SetOfflineButtons();
    } else {
        SetOnlineButtons();
    }
    ChildReposition();
}

void FrizoLobby::SetOfflineButtons() {
    objCheckMateBtn->SetActive(false);
    objWhatIsNextBtn->SetActive(!allClear);
    objDailyMission->SetActive(IsDailyMissionDue(Level()));
    // Has to come last: SetChampionsLeague sets the what-is-next button again by its own rule and
    // may hide what was shown above.
    if (Player().ChampionsLeagueInfo.bIsChampionsLeague) {
        SetChampionsLeague();
    }
}

void FrizoLobby::SetOnlineButtons() {
    objBoss->SetActive(false);
    ChildReposition();
    SetTreasureHuntButton();
    // The daily mission button may appear only later. When there is a change to send, it stays
    // hidden, as SetBadgeState left it, until the server answers or fails.
    SyncDailyMission();
    if (!SetLeagueButtons()) {
        objWhatIsNextBtn->SetActive(!Player().ChampionsLeagueInfo.bIsChampionsLeague && !allClear);
    }
    objStarSafe->SetActive(Player().starsafeInfo.IsAvailable());
}

// A crown won on the last stage shows as the one before until the opening sequence moves it on.
void FrizoLobby::ShowCrowns() {
    FrizoUserGameInfo& crownRush = Player().CrownRushInfo;
    // Before the crown rush opens the play button wears no crowns at all.
    crowns[0]->GetNode().Parent()->SetActive(crownRush.GetIsCrown());
    for (const Handle<Sprite>& crown : crowns) {
        crown->GetNode().SetActive(false);
    }
    // The level is the index into crowns, so the array needs an entry for each level from 0 to
    // kFullCrowns. Level 2 with IsDirty set lights crowns[1]; with the mark gone it lights
    // crowns[2].
    const int level = crownRush.nCrownRushLevel;
    if (level == 0) {
        crowns[0]->GetNode().SetActive(true);
        // At level 0 there is no crown before this one, as level - 1 would be -1, so the mark is
        // cleared at once and the change saved. A level that was not marked causes no save.
        if (std::exchange(crownRush.IsDirty, false)) {
            FrizoUserInfoManager::Instance()->SyncData();
        }
        return;
    }
    // The mark is only read here. Until something else clears it, each further call shows the
    // earlier crown again.
    if (crownRush.IsDirty) {
        crowns[level - 1]->GetNode().SetActive(true);
        ChildReposition();
        return;
    }
    crowns[level]->GetNode().SetActive(true);
    if (level == kFullCrowns) {
        // Coming from the boss map, the full set shows its crown without the animation and with
        // both effects switched off.
        const bool isFromBossMap = Player().BossStageInfo.bIsPreUIBoss;
        if (!isFromBossMap) {
            animator->Play(Format(CrownState(), kFullCrowns), kCrownLayer, 1);
        }
        objEffectCrown->SetActive(!isFromBossMap);
        objEffectChamCrownCham->SetActive(!isFromBossMap);
        ChildReposition();
    }
}

// The caller fills in {0} with the number of crowns; a 3, for example, gives Lobby_MainBtn_Crown3.
std::string_view FrizoLobby::CrownState() {
    return Player().ChampionsLeagueInfo.bIsChampionsLeague ? "Lobby_ChampionsLeagueBtn_Crown{0}"
                                                           : "Lobby_MainBtn_Crown{0}";
}

// The mark of a change stays until the server has taken it, so that a failed sync is tried again and the next fetch
// does not overwrite the progress.
void FrizoLobby::SyncDailyMission() {
    FrizoDailyMissionInfo& mission = Player().dailyMissionInfo;
    if (!mission.IsDirty) {
        ShowDailyMissionButton();
        return;
    }
    // A copy, because the answer comes later and the live record may have moved on by then.
    const FrizoDailyMissionInfo sent = mission.Clone();
    const DailyMissionSyncParam param{.eventDay = ServerSyncTimeManager::Today(),
                                      .progressValue = sent.missionCurrentFigure,
                                      .rewardCompleted = sent.isRewarded ? "Y" : "N",
                                      .rewardDt = sent.dailyMissionRewardDt};
    const auto onSynced = [this, sent, day = param.eventDay] {
        FrizoDailyMissionInfo& now = Player().dailyMissionInfo;
        // If progress was sent as 3 and has reached 4 by the time of the answer, the comparison
        // fails and ServerSync is skipped, so the older figure does not replace the newer one.
        const bool isUnchanged = now.missionCurrentFigure == sent.missionCurrentFigure &&
                                 now.isRewarded == sent.isRewarded && now.eventDay == sent.eventDay;
        if (isUnchanged) {
            now.ServerSync(day, sent.isRewarded, sent.dailyMissionRewardDt, sent.missionCurrentFigure);
        }
        LogDebug("SyncLocalData");
        ShowDailyMissionButton();
    };
    // A failed sync still shows the button, going by the local record; otherwise it would stay
    // hidden.
    FrizoUserInfoManager::Instance()->SyncDailyMission(param, Bind(onSynced),
                                                       Bind([this](ErrorType) { ShowDailyMissionButton(); }));
}

void FrizoLobby::ShowDailyMissionButton() {
    objDailyMission->SetActive(IsDailyMissionDue(Level()));
    // Laid out again here because a server answer arrives after SetBadgeState has done its own
    // pass.
    ChildReposition();
}

}  // namespace frizo
