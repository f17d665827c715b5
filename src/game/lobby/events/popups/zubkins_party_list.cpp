/*
 * Shows a team's progress toward a shared chest, and claims that chest for the player. The
 * standing comes in with the popup's option and is kept in `data`, while the schedule and the
 * player's own record are read from the event manager's cache on each use. RebuildList draws
 * everything from those two sources, so it has to run again whenever either changes. One timer
 * serves two phases in turn: up to rewardBeginDt, when the final standing is requested, and then
 * up to rewardEndDt, when the popup closes itself. The lesson and a running claim each hold a flag
 * that blocks both claiming and closing.
 */
#include "game/lobby/events/popups/zubkins_party_list.h"

#include "engine/draw/atlas.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/ui/layout.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "game/events/event_claims.h"
#include "game/events/event_manager.h"
#include "game/events/rankings/event_rank_list.h"
#include "game/events/rankings/event_rank_slot.h"
#include "game/events/rewards/free_chests.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/localization/text_util.h"
#include "game/lobby/events/popups/event_chest.h"
#include "game/player/user_info.h"
#include "game/screens/countdown_timer.h"
#include "game/screens/overlays/toast_message.h"
#include "game/screens/ui_manager.h"
#include "game/server/network_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

constexpr int kChestLayer = 6;
constexpr int kRowsInView = 4;

const EventFetchAllResponse* Cached() {
    const Handle<FrizoEventManager> events = FrizoEventManager::Instance();
    return events && events->cachedData ? &*events->cachedData : nullptr;
}

// Null without cached data or without a party in it; callers treat that as a party that has no
// schedule.
const EventMstTeamChest* Master() {
    const EventFetchAllResponse* data = Cached();
    return data && data->mstTeamChest ? &*data->mstTeamChest : nullptr;
}

// The player's own party record.
const TeamChestUserData* Mine() {
    const EventFetchAllResponse* data = Cached();
    return data && data->teamChestUserData ? &*data->teamChestUserData : nullptr;
}

int64_t Now() {
    return ServerSyncTimeManager::NowMs();
}

// The state is compared without regard to case. The lambda takes an unsigned char because
// std::tolower is undefined for negative values, which a plain char may hold.
bool IsWaitingOrPassive(std::string_view state) {
    std::string lower(state);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "w" || lower == "p";
}

// A badge without a matching frame leaves the sprite as it was, so an unknown badge number does
// not blank it.
void SetBadge(Sprite& sprite, std::string name) {
    if (SpriteFrame::Find(name)) {
        sprite.SetSprite(name);
    }
}

}  // namespace

COMPONENT(FrizoUIZubkinsPartyList) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(animator, gaugeLabel, sliders, scroll, root, slotObj, timeLabel, timer, grid, ProgressChestObj);
    FIELDS(completeChestObj, FailChestObj, tip, tip_dimm, teamLabel, sprite_team_badge, sprite_team_dimm_badge, objTuto,
           ani);
    HANDLERS(GetReward, ShowToast, NextTuto, EndTuto);
}

void FrizoUIZubkinsPartyList::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    // Reset first, so that opening without a party option shows empty values and not the standing
    // of an earlier opening.
    data = {};
    if (const auto given = OptionAs<FrizoUIZubkinsPartyListOption>(option)) {
        data = *given;
    }
    isProcessing = false;
    RebuildList();
    const EventMstTeamChest* master = Master();
    // Before rewardBeginDt the timer counts down the rest of play. Later, or without a schedule,
    // the label says finished at once, and only the wait for rewardEndDt remains, which needs a
    // schedule to start.
    if (master && Now() < master->rewardBeginDt) {
        timer->Setup(false, master->rewardBeginDt, Bind([this](float remain) { UpdateTimer(remain); }),
                     Bind([this] { CompleteTimer(); }));
        timer->StartTimer();
    } else {
        timeLabel->SetText(Localized(OutGame, "Lobby_Contents_Finished"));
        CloseAtRewardEnd();
    }
    objTuto->SetActive(false);
    bIsTuto = false;
    // The lesson plays until it has been recorded as shown, which EndTuto does. While bIsTuto is
    // set, GetReward and OnClickClose return early, so the lesson has to be ended first.
    if (!Player().IsShowTutorial(eOutGameTutorialType_TEAMCHEST_AFTER_TEAM)) {
        objTuto->SetActive(true);
        bIsTuto = true;
        ani->Play("ZubkinsParty_tutorial_1");
    }
}

// While play is on, or once the target is met, only a player whose own state is not "N" counts as
// failed; having no record does not. After rewardBeginDt with the target missed, everyone has
// failed, whatever their record says.
bool FrizoUIZubkinsPartyList::IsFailed() const {
    const EventMstTeamChest* master = Master();
    const TeamChestUserData* mine = Mine();
    if (!master || Now() < master->rewardBeginDt || data.completed == "Y") {
        return mine && mine->userState != "N";
    }
    return true;
}

// Needs every condition at once: the cache calls the reward claimable, the team has met its
// target, rewardEndDt has not passed and the player's state is "N". Missing data of any kind means
// no claim.
bool FrizoUIZubkinsPartyList::IsClaimable() const {
    const EventFetchAllResponse* cached = Cached();
    const EventMstTeamChest* master = Master();
    const TeamChestUserData* mine = Mine();
    return cached && cached->teamChestUserDataRewardableState == "Y" && data.completed == "Y" && master &&
           Now() < master->rewardEndDt && mine && mine->userState == "N";
}

// The rows point into data.rankList and keep its order, so they become invalid once CompleteTimer
// replaces that list. Use them within the call that asked for them.
std::vector<const TeamChestRankList*> FrizoUIZubkinsPartyList::ShownRows() const {
    std::vector<const TeamChestRankList*> rows;
    for (const TeamChestRankList& row : data.rankList) {
        if (!IsWaitingOrPassive(row.userState)) {
            rows.push_back(&row);
        }
    }
    return rows;
}

void FrizoUIZubkinsPartyList::RebuildList() {
    timer->GetNode().SetActive(true);
    const bool failed = IsFailed();
    const bool claimable = IsClaimable();
    const TeamChestUserData* mine = Mine();
    if (mine) {
        LogInfo("{}", ToJson(*mine));
        LogInfo("userState = {}", mine->userState);
        LogInfo("collectableStar = {}", mine->collectableStar);
        LogInfo("teamChestUserDataCollectableStar = {}", Cached()->teamChestUserDataCollectableStar);
        LogInfo("rewardableState = {}", mine->rewardableState);
        LogInfo("rewardCompleted = {}", mine->rewardCompleted);
    }
    // These switches leave exactly one of the three chests visible, with failure taking precedence
    // over a claimable chest.
    tip->GetNode().SetActive(!failed);
    tip_dimm->GetNode().SetActive(failed);
    completeChestObj->SetActive(!failed && claimable);
    ProgressChestObj->SetActive(!failed && !claimable);
    FailChestObj->SetActive(failed);
    if (!failed && claimable) {
        animator->Play("Outgame_Chest_ZubkinsParty", kChestLayer);
    }
    tip->SetText(Localized(Contents, "TeamChest_Main_Desc", data.targetStar));
    tip_dimm->SetText(
        Localized(Contents, !mine || mine->userState == "N" ? "TeamChest_Result_Fail" : "TeamChest_Result_Cannot"));
    // Runs after the general choice because it overrides it. A completed reward with
    // rewardableState "N" only changes the tip, while any other state swaps to the dimmed chest
    // and its own text, even if the checks above found no failure.
    if (mine && mine->rewardCompleted == "Y") {
        if (mine->rewardableState == "N") {
            tip->SetText(Localized(Contents, "TeamChest_Result_Already"));
        } else {
            completeChestObj->SetActive(false);
            ProgressChestObj->SetActive(false);
            FailChestObj->SetActive(true);
            tip->GetNode().SetActive(false);
            tip_dimm->GetNode().SetActive(true);
            tip_dimm->SetText(Localized(Contents, "TeamChest_Result_Completed"));
        }
    } else if (claimable) {
        tip->SetText(Localized(Contents, "TeamChest_Result_Desc"));
    }
    for (const Handle<Label>& label : teamLabel) {
        label->SetText(data.teamInfo.name);
    }
    SetBadge(*sprite_team_badge, Format("team_icon_badge{0}", data.teamInfo.badge));
    SetBadge(*sprite_team_dimm_badge, Format("team_icon_badge{0}_dimmed", data.teamInfo.badge));

    const std::vector<const TeamChestRankList*> rows = ShownRows();
    // The sum of the visible members' stars is only logged. The gauge and its label use teamStar,
    // which need not match it, since waiting and passive members are left out of the rows.
    int realCount = 0;
    for (const TeamChestRankList* row : rows) {
        realCount += row->userStar;
    }
    LogInfo("Team Chest Real Count = {}", realCount);
    // 30 of 40 stars give 0.75, and 50 of 40 are capped at 1 below, though the label still reads
    // 50/40. A target of 0 gives an empty gauge and avoids the division.
    const float fraction = data.targetStar > 0 ? static_cast<float>(data.teamStar) / data.targetStar : 0;
    for (const Handle<ProgressBar>& slider : sliders) {
        slider->SetValue(std::min(fraction, 1.0f));
    }
    for (const Handle<Label>& label : gaugeLabel) {
        label->SetText(Format("{0}/{1}", data.teamStar, data.targetStar));
    }
    // The template itself serves as the first row and further rows are cloned from it. Rows are
    // never destroyed: with 8 slots and 5 members, the last 3 are merely hidden and wait for a
    // longer list.
    if (cachedSlot.empty()) {
        cachedSlot.push_back(slotObj);
    }
    while (cachedSlot.size() < rows.size()) {
        cachedSlot.push_back(Instantiate(slotObj, root));
    }
    const int64_t me = Network().userSeq;
    for (int i = 0; i < std::ssize(cachedSlot); ++i) {
        cachedSlot[i]->SetActive(i < std::ssize(rows));
        if (i < std::ssize(rows)) {
            InitRowLooks<ZubkinsPartySlot>(*cachedSlot[i], rows[i]->userSeq == me,
                                           [&](ZubkinsPartySlot& slot) { slot.Init(i + 1, *rows[i]); });
        }
    }
    // The layout follows the switching of the rows, and the scroll position is reset after that,
    // so both work with the new set. Scrolling is enabled from the fifth row on.
    grid->Reposition();
    scroll->ResetPosition();
    scroll->SetEnabled(std::ssize(rows) > kRowsInView);
}

// A met target reads as finished even while play time is still running down. At zero the text is
// left alone, since the completion handler takes over from there.
void FrizoUIZubkinsPartyList::UpdateTimer(float remain) {
    if (remain <= 0) {
        return;
    }
    timeLabel->SetText(data.completed == "Y"
                           ? Localized(OutGame, "Lobby_Contents_Finished")
                           : Localized(Contents, "Frizo_Remain_Time", TextUtil::GetTimeString(remain)));
}

// The end of play: the final standing, which a failed request leaves as it was.
void FrizoUIZubkinsPartyList::CompleteTimer() {
    const EventMstTeamChest* master = Master();
    if (!master) {
        return;
    }
    StartRoutine(Network().TeamChestResultRequest({master->eventSeq},
                                                  Bind([this](const std::optional<TeamChestResultResponse>& answer) {
                                                      if (!answer) {
                                                          return;
                                                      }
                                                      // An answer without team info keeps the name and
                                                      // badge already held. All fields have to be stored
                                                      // before ExpireTime, because it redraws the popup
                                                      // from them.
                                                      data.teamInfo = answer->teamInfo.value_or(data.teamInfo);
                                                      data.rankList = answer->rankList;
                                                      data.teamStar = answer->teamStar;
                                                      data.targetStar = answer->targetStar;
                                                      data.completed = answer->completed;
                                                      ExpireTime();
                                                  })));
}

void FrizoUIZubkinsPartyList::ExpireTime() {
    RebuildList();
    timeLabel->SetText(Localized(OutGame, "Lobby_Contents_Finished"));
    CloseAtRewardEnd();
}

// Reuses the timer for the second phase, without a tick handler, so the finished text stays. Both
// flags are cleared before closing because OnClickClose would otherwise return early and leave the
// popup open past the reward time.
void FrizoUIZubkinsPartyList::CloseAtRewardEnd() {
    if (const EventMstTeamChest* master = Master()) {
        timer->Setup(false, master->rewardEndDt, {}, Bind([this] {
                         isProcessing = false;
                         bIsTuto = false;
                         OnClickClose();
                     }));
        timer->StartTimer();
    }
}

void FrizoUIZubkinsPartyList::GetReward() {
    if (bIsTuto || isProcessing) {
        return;
    }
    // Set before the request goes out, so a second tap cannot start another claim and the popup
    // stays open for the answer.
    isProcessing = true;
    ClaimTeamChest(Bind([this](ClaimOutcome outcome, const ChestGoods& goods) {
        if (outcome != ClaimOutcome::Claimed) {
            EndClaim();
            // A failed claim leaves the view as it is. Any other unpaid outcome redraws it, so
            // that the chest and tip follow the current records.
            if (outcome != ClaimOutcome::Failed) {
                RebuildList();
            }
            return;
        }
        // The claim ends only after the chest has been collected, and EndClaim has to come before
        // OnClickClose, which refuses to close while isProcessing is set.
        ShowEventChest(ContentType::ZubkinsParty, goods, Bind([this] {
                           PlayLobbyFlyIns();
                           EndClaim();
                           OnClickClose();
                       }));
    }));
}

// Every end of a claim, paid or not, lets the popup close again.
void FrizoUIZubkinsPartyList::EndClaim() {
    isProcessing = false;
}

void FrizoUIZubkinsPartyList::ShowToast() {
    const EventMstTeamChest* master = Master();
    const TeamChestUserData* mine = Mine();
    const bool isOver = master && Now() >= master->rewardBeginDt && data.completed != "Y";
    std::string_view key;
    // The order decides the message: a missed target or a player who cannot take part comes first,
    // then a target still to be met, then a reward already taken. If none applies, the key stays
    // empty and no toast appears.
    if (isOver || (mine && mine->userState != "N")) {
        key = !mine || mine->userState == "N" ? "Toast_NextTime" : "Toast_IngAlreadyOpen";
    } else if (data.completed != "Y") {
        key = "Toast_MoreStar";
    } else if (mine && mine->rewardCompleted == "Y") {
        key = "Toast_EndAlreadyOpen";
    }
    if (!key.empty()) {
        // The qualifier is needed because the member function of the same name hides the free one.
        frizo::ShowToast(FrizoUIToastMessage::kTop, key);
    }
}

void FrizoUIZubkinsPartyList::NextTuto() {
    ani->Play("ZubkinsParty_tutorial_2");
}

void FrizoUIZubkinsPartyList::EndTuto() {
    ani->Play("ZubkinsParty_tutorial_2_close");
    bIsTuto = false;
    // Recorded only if it has not been already, so ending the lesson again does not record it
    // twice.
    if (!Player().IsShowTutorial(eOutGameTutorialType_TEAMCHEST_AFTER_TEAM)) {
        Player().ShowTutorial(eOutGameTutorialType_TEAMCHEST_AFTER_TEAM);
    }
}

void FrizoUIZubkinsPartyList::OnClickClose() {
    if (bIsTuto || isProcessing) {
        return;
    }
    // Stopped before closing, so the countdown cannot finish on a popup that has gone.
    timer->StopTimer();
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, false);
}

}  // namespace frizo
