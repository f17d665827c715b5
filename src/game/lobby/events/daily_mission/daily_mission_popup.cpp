/*
 * Shows the day's mission in a popup and pays its gold. OnOpened brings the player's record up to
 * date and calls Init, which reads the mission from the table and draws the popup from both. A
 * countdown to midnight refreshes the record and runs Init again for the new day. OnClaim leads to
 * Pay, which grants the gold, marks and saves the record, tells the server when online and closes
 * the popup. While bIsShowAni is set, claiming, closing and going to the shop do nothing;
 * ChangeGold clears it when the bonus card ends.
 */
#include "game/lobby/events/daily_mission/daily_mission_popup.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/ui/progress_bar.h"
#include "game/analytics/firebase_manager.h"
#include "game/events/rewards/free_chests.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/localization/text_util.h"
#include "game/lobby/badges/badge_progress.h"
#include "game/lobby/lobby.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/screens/countdown_timer.h"
#include "game/screens/ui_manager.h"
#include "game/server/connection_state.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

// How far the popup is moved from y 0 while a pass offer is shown with it.
constexpr float kPassOfferRise = 70;
// Time from the start of the card to ChangeGold. The buttons stay blocked this long, so it belongs
// with the length of the card's animation.
constexpr float kBonusCardSeconds = 1.6f;
constexpr const char* kBonusCardState = "DailyMission_CP_reward";
constexpr const char* kBonusTipState = "Bubble_tip";
constexpr int kGauges = 2;
constexpr float kClaimWordShift = -80;

using enum TextUtil::TimeUnit;

// The player's own record and not a copy, so what Pay writes here is what gets saved.
FrizoDailyMissionInfo& Record() {
    return Player().dailyMissionInfo;
}

bool HasPass() {
    return Player().userExpireInfo.isExtraCoin;
}

// Counts from Sunday as 0. The clamp keeps a bad number inside the array: -1 gives "sunday" and 9
// gives "saturday". The names become part of the sprites' names, so they have to match them.
std::string WeekdayName(int dayOfWeek) {
    static constexpr const char* kNames[] = {"sunday",   "monday", "tuesday", "wednesday",
                                             "thursday", "friday", "saturday"};
    return kNames[std::clamp(dayOfWeek, 0, 6)];
}

// The weekdays' titles are numbered from Monday, which makes Sunday the seventh.
int TitleNumber(int dayOfWeek) {
    return dayOfWeek == 0 ? 7 : dayOfWeek;
}

std::string Plus(int gold) {
    return Format("+{0}", gold);
}

}  // namespace

COMPONENT(FrizoUIDailyMission) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(titleLabel, description, mainImage, progressImages, progressLabels, progress, event_Sucess, event_start,
           rewardLabel, rewardBtnLabel, rewardCoinLabel, rewardBtnCoinLabel, timer, timerLabel, defaultGauge,
           challengeGauge, challangeLabel, objChallengePassAdBefore, objChallengePassAdAfter,
           ChallengePassRewardCoinLabel, ChallengePassRewardAddCoinLabel, ChallengeBonusGoldLabel, objPopUp, aniWinCard,
           animator);
    HANDLERS(OnClaim, OnClickGoShop, ChangeGold);
}

void FrizoUIDailyMission::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    // A popup that is opened again must not start with its buttons blocked by an earlier card.
    bIsShowAni = false;
    // The lobby may not have seen the day change yet.
    if (!Record().CheckDataIsValid()) {
        Record().RefreshEventDay();
    }
    Init();
}

void FrizoUIDailyMission::Init() {
    // Comes first, because the texts, the progress and the reward are all worked out from Mission.
    Mission = Table<FrizoDailyMissionTable>().GetTodaysMission();
    for (const Handle<ProgressBar>& gauge : progress) {
        // ShowProgress fills at most kGauges of them, so any further gauge stays at this zero.
        gauge->SetValue(0);
    }
    ShowTexts();
    const FrizoDailyMissionInfo& record = Record();
    // A target of 0 gives a ratio of 0 instead of a division by zero. Otherwise 3 of 20 gives
    // 0.15, and 1 or more means done.
    const float ratio = Mission.missionTargetFigure > 0
                            ? static_cast<float>(record.missionCurrentFigure) / Mission.missionTargetFigure
                            : 0.0f;
    ShowProgress(ratio);
    const bool hasPass = HasPass();
    ShowPassOffer(ratio, hasPass);
    rewardLabel->SetText(Plus(Reward(hasPass)));
    if (hasPass && animator) {
        animator->Play(kBonusTipState);
    }
    StartCountdown();
    // Starts from the plain gold even with the pass. With 100 gold and 50 extra the button reads
    // "+100" until the card has played, then "+150".
    rewardBtnCoinLabel->SetText(Plus(Mission.rewardGold));
    if (ratio >= 1 && hasPass && !record.isRewarded) {
        // If the card's state is already on, as when Init runs again, the full sum is shown
        // without playing it twice.
        if (aniWinCard->IsInState(kBonusCardState)) {
            rewardBtnCoinLabel->SetText(Plus(Reward(true)));
        } else {
            // Set together with the delayed ChangeGold, which is what unblocks the buttons again.
            bIsShowAni = true;
            aniWinCard->Play(kBonusCardState);
            Invoke(kBonusCardSeconds, Bind([this] { ChangeGold(); }), "ChangeGold");
        }
    }
}

void FrizoUIDailyMission::ShowTexts() {
    const int title = TitleNumber(Mission.dayOfWeek);
    titleLabel->SetText(Localized(Contents, Format("DailyMission_Title{0}", title)));
    description->SetText(Localized(Contents, Format("DailyMission_Desc{0}", title), Mission.missionTargetFigure));
    // True whenever the button won't pay, which includes a mission still short of its target. The
    // button then reads as a plain continue.
    const bool done = Record().isRewarded || !Record().IsFull();
    rewardBtnLabel->SetText(Localized(Contents, done ? "TeamRace_Result_Continue" : "DailyMission_Claim"));
    rewardCoinLabel->SetText(Plus(Mission.rewardGold));
    // The coins stand beside the word only while the button pays.
    rewardBtnCoinLabel->GetNode().Parent()->SetActive(!done);
    rewardBtnLabel->GetNode().position.x = done ? 0 : kClaimWordShift;
    const std::string weekday = WeekdayName(Mission.dayOfWeek);
    mainImage->SetSprite(Format("DailyMission_main_{0}", weekday));
    for (const Handle<Sprite>& picture : progressImages) {
        picture->SetSprite(Format("DailyMission_gauge_{0}", weekday));
    }
}

// The gauge stops at 1 but the figures don't: 25 of 20 shows a full gauge with "25/20". Each gauge
// filled here needs a label at the same index.
void FrizoUIDailyMission::ShowProgress(float ratio) {
    const std::string figures = Format("{0}/{1}", Record().missionCurrentFigure, Mission.missionTargetFigure);
    for (int gauge = 0; gauge < kGauges && gauge < std::ssize(progress); ++gauge) {
        progressLabels.at(gauge)->SetText(figures);
        progress[gauge]->SetValue(std::min(ratio, 1.0f));
    }
    event_Sucess->SetActive(ratio >= 1);
    event_start->SetActive(ratio < 1);
}

// Switches both offers off and puts the popup back first, since Init can run again on an open
// popup. One offer then returns if the pass is unlocked but not held, chosen by whether the
// mission is done.
void FrizoUIDailyMission::ShowPassOffer(float ratio, bool hasPass) {
    objChallengePassAdBefore->SetActive(false);
    objChallengePassAdAfter->SetActive(false);
    objPopUp->position.y = 0;
    const FrizoUserInfo& player = Player();
    if (player.StageInfo.nLastStageID >= player.constValue.UnlockedchallangePass && !hasPass) {
        (ratio < 1 ? objChallengePassAdBefore : objChallengePassAdAfter)->SetActive(true);
        objPopUp->position.y = kPassOfferRise;
    }
    ChallengePassRewardCoinLabel->SetText(std::to_string(Mission.rewardGold));
    ChallengePassRewardAddCoinLabel->SetText(std::to_string(Reward(true)));
    // The offer after the mission is done shows the same figures.
    for (const char* figure : {"From", "To"}) {
        const Handle<Node> shown = objChallengePassAdBefore->Find(figure);
        const Handle<Node> copy = objChallengePassAdAfter->Find(figure);
        copy->GetComponent<Label>()->SetText(shown->GetComponent<Label>()->Text());
    }
    ChallengeBonusGoldLabel->SetText(Plus(player.nExtraCoinAdd));
    // Remembered so that UpdateTimer switches the gauges only when the pass changes.
    shownPass = hasPass;
    defaultGauge->SetActive(!hasPass);
    challengeGauge->SetActive(hasPass);
}

// With 100 mission gold and 50 extra, this gives 150 with the pass and 100 without.
int FrizoUIDailyMission::Reward(bool hasPass) const {
    return Mission.rewardGold + (hasPass ? Player().nExtraCoinAdd : 0);
}

void FrizoUIDailyMission::StartCountdown() {
    // Cuts the time to the start of its day and adds one day, so at 21:30 the countdown has two
    // and a half hours to run.
    const DateTime midnight = ServerSyncTimeManager::GetSyncTimeEST().Date().AddDays(1);
    timer->Setup(true, midnight.UnixMs(), Bind([this](float remain) { UpdateTimer(remain); }),
                 Bind([this] { CompleteTimer(); }));
    timer->StartTimer();
}

void FrizoUIDailyMission::UpdateTimer(float remain) {
    if (remain <= 0) {
        return;
    }
    timerLabel->SetText(Localized(Contents, "Frizo_Remain_Time", TextUtil::GetTimeString(remain, {}, Second, Day)));
    // The pass may start or run out while the popup is open, so it is looked up on each tick.
    const bool hasPass = HasPass();
    if (hasPass != shownPass) {
        shownPass = hasPass;
        defaultGauge->SetActive(!hasPass);
        challengeGauge->SetActive(hasPass);
    }
    if (hasPass) {
        ShowPassRemaining();
    }
}

// The pass's time in its largest unit only, as in "12d".
void FrizoUIDailyMission::ShowPassRemaining() {
    const TimeSpan left = Player().userExpireInfo.GetRemainExtraCoin();
    for (const TextUtil::TimeUnit unit : {Day, Hour, Minute, Second}) {
        // Stops at the first unit that isn't zero: 12 days and 5 hours shows the 12 days, and 45
        // minutes shows the minutes. With no time left the label keeps its text.
        if (const int value = TextUtil::GetUnitValue(left, unit); value > 0) {
            const std::string time = Format("{0}{1}", value, TextUtil::GetUnitText(unit));
            challangeLabel->SetText(Localized(Contents, "Frizo_Remain_Time", time));
            return;
        }
    }
}

void FrizoUIDailyMission::CompleteTimer() {
    // Has to come before Init, which would otherwise draw the new mission with the old day's
    // progress.
    Record().RefreshEventDay();
    Init();
}

void FrizoUIDailyMission::ChangeGold() {
    bIsShowAni = false;
    rewardBtnCoinLabel->SetText(Plus(Reward(true)));
}

void FrizoUIDailyMission::OnClaim() {
    if (bIsShowAni) {
        return;
    }
    const FrizoDailyMissionInfo& record = Record();
    if (record.isRewarded || !record.IsFull()) {
        OnClickClose();
        return;
    }
    Pay();
}

// The day is marked paid, and to be told to the server, in the same step as the gold is granted: an answer that
// never comes cannot pay twice, and the lobby sends a record that is still marked.
void FrizoUIDailyMission::Pay() {
    // Read once, so that the gold granted and the event logged agree even if the pass runs out
    // meanwhile.
    const bool hasPass = HasPass();
    const int gold = Reward(hasPass);
    FrizoGoods& wallet = Player().GoodsInfo;
    // Taken before the grant, because the coin animation is given the old balance and the amount
    // added.
    const int64_t before = wallet.GetGold();
    // A refused grant leaves the record unmarked and the popup open, so the claim can be tried
    // again.
    if (!wallet.AddUserGoods(eGoodsType_GOLD_FREE, gold, "DailyMission")) {
        return;
    }
    FrizoDailyMissionInfo& record = Record();
    record.isRewarded = true;
    record.IsDirty = true;
    record.dailyMissionRewardDt = ServerSyncTimeManager::NowMs();
    record.SaveInfo();

    // Only queued here. PlayLobbyFlyIns is called once the popup has been told to close.
    FrizoUILobbyItemGet::EnqueueReward(FrizoUILobbyItemGet::eRewardType::Gold, 0, before, gold);
    FrizoUserInfoManager& player = *FrizoUserInfoManager::Instance();
    player.SyncData();
    if (!FrizoConnectionState::IsAirplaneMode()) {
        // A copy of what is sent, held by the callback as well. The answer is then applied to the
        // day and count that were sent, even if the record has moved on since.
        const DailyMissionSyncParam sent{.eventDay = record.eventDay,
                                         .progressValue = record.GetMissionCount(),
                                         .rewardCompleted = "Y",
                                         .rewardDt = record.dailyMissionRewardDt};
        player.SyncDailyMission(
            sent, [sent] { Record().ServerSync(sent.eventDay, true, sent.rewardDt, sent.progressValue); });
    }
    LogPairs pairs = {{"CoinFree", int64_t{gold}}};
    if (hasPass) {
        pairs.emplace_back("ChallengePassActive", int64_t{1});
        pairs.emplace_back("Additional_Coin", int64_t{Player().nExtraCoinAdd});
    }
    FrizoFirebaseManager::LogCustomEvent("DailyMission", WithUserInfo(std::move(pairs)));
    // Gets past its own check because OnClaim has already made sure that no card is playing.
    OnClickClose();
    PlayLobbyFlyIns();
    if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
        lobby->DailyMissionGauge()->UpdateProgress();
    }
}

void FrizoUIDailyMission::OnClickClose() {
    if (bIsShowAni) {
        return;
    }
    // Stopped before closing, so that no tick or midnight refresh draws into a closed popup.
    timer->StopTimer();
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

void FrizoUIDailyMission::OnClickGoShop() {
    // The check in OnClickClose isn't enough: it would leave the popup open while the lobby still
    // moved to the shop tab.
    if (bIsShowAni) {
        return;
    }
    OnClickClose();
    if (const Handle<FrizoLobby> lobby = FrizoLobby::Instance()) {
        lobby->MoveTap(FrizoLobby::kShopTab);
    }
}

}  // namespace frizo
