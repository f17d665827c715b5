/*
 * Shows how far the player's wins fill the treasure hunt's gauge and claims the chest once it is
 * full. Opening picks one of three views from the win count and the reward deadline, then starts a
 * countdown. That countdown may run in two phases on the same timer, first to rewardEndDt and then
 * to endDt, where the popup closes itself. A claim sets isProcessing, which blocks closing until
 * EndClaim clears it or the event runs out.
 */
#include "game/lobby/events/popups/zublina_gift_popup.h"

#include "engine/draw/label.h"
#include "engine/ui/progress_bar.h"
#include "game/events/event_claims.h"
#include "game/events/event_manager.h"
#include "game/events/rewards/free_chests.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/localization/text_util.h"
#include "game/lobby/events/popups/event_chest.h"
#include "game/player/user_info.h"
#include "game/screens/countdown_timer.h"
#include "game/screens/ui_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

constexpr int kWins = FrizoEventManager::kTreasurehuntWins;

// Null when the manager, its cached answer or the hunt's entry is missing.
const EventMstTreasureHunt* Master() {
    const Handle<FrizoEventManager> events = FrizoEventManager::Instance();
    return events && events->cachedData && events->cachedData->mstTreasureHunt ? &*events->cachedData->mstTreasureHunt
                                                                               : nullptr;
}

}  // namespace

COMPONENT(FrizoUIZublinaGiftPopup) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(timer, timeLabel, Event_Sucess, Event_start, Event_Fail, uISliders, uILabels);
    HANDLERS(Claim);
}

void FrizoUIZublinaGiftPopup::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    isProcessing = false;
    const UserTreasurehunt& hunt = Player().userTreasureHunt;
    const EventMstTreasureHunt* master = Master();
    const int wins = hunt.progressValue;
    // A full gauge shows the success view even after the deadline, so isOpen only decides between
    // the start and fail views. Exactly one of the three is active.
    const bool isOpen = master && ServerSyncTimeManager::NowMs() < master->rewardEndDt;
    Event_Sucess->SetActive(wins >= kWins);
    Event_start->SetActive(wins < kWins && isOpen);
    Event_Fail->SetActive(wins < kWins && !isOpen);
    for (const Handle<ProgressBar>& gauge : uISliders) {
        // With twenty wins as the goal, 5 wins set the gauge to 0.25.
        gauge->SetValue(static_cast<float>(wins) / kWins);
    }
    for (const Handle<Label>& label : uILabels) {
        label->SetText(Format("{0}/20", wins));
    }
    // Has to return before CountDownToEnd, which reads the schedule without checking it.
    if (!master) {
        timeLabel->SetText(Localized(OutGame, "Lobby_Contents_Finished"));
        return;
    }
    if (!isOpen || hunt.rewardCompleted == "Y") {
        CountDownToEnd();
        return;
    }
    timer->Setup(false, master->rewardEndDt, Bind([this](float remain) { UpdateTimer(remain); }),
                 Bind([this] { CompleteTimer(); }));
    timer->StartTimer();
}

void FrizoUIZublinaGiftPopup::UpdateTimer(float remain) {
    if (remain > 0) {
        timeLabel->SetText(Localized(Contents, "Frizo_Remain_Time", TextUtil::GetTimeString(remain)));
    }
}

// Call only while Master() is not null. The finished text is set once, as this phase has no tick
// handler to overwrite it.
void FrizoUIZublinaGiftPopup::CountDownToEnd() {
    timeLabel->SetText(Localized(OutGame, "Lobby_Contents_Finished"));
    timer->Setup(false, Master()->endDt, {}, Bind([this] { CompleteTimer(); }));
    timer->StartTimer();
}

// Ends both phases. At rewardEndDt the event itself may still run, so a new countdown to endDt
// begins; at endDt, or if the schedule has vanished, the flag is cleared so that OnClickClose
// really closes.
void FrizoUIZublinaGiftPopup::CompleteTimer() {
    const EventMstTreasureHunt* master = Master();
    if (!master || ServerSyncTimeManager::NowMs() >= master->endDt) {
        isProcessing = false;
        OnClickClose();
        return;
    }
    CountDownToEnd();
}

void FrizoUIZublinaGiftPopup::Claim() {
    const UserTreasurehunt& hunt = Player().userTreasureHunt;
    const EventMstTreasureHunt* master = Master();
    if (isProcessing || hunt.progressValue < kWins || hunt.rewardCompleted == "Y" || !master ||
        ServerSyncTimeManager::NowMs() >= master->rewardEndDt) {
        return;
    }
    // "Y" has already been turned away above, so this catches a state that is neither "Y" nor "N"
    // and closes without sending a claim.
    if (hunt.rewardCompleted != "N") {
        OnClickClose();
        return;
    }
    isProcessing = true;
    ClaimTreasurehunt(Bind([this](ClaimOutcome outcome, const ChestGoods& goods) {
        if (outcome != ClaimOutcome::Claimed) {
            EndClaim();
            return;
        }
        // The flag stays set while the chest is on show. EndClaim has to run before OnClickClose,
        // or the popup would refuse to close.
        ShowEventChest(ContentType::ZublinaGift, goods, Bind([this] {
                           PlayLobbyFlyIns();
                           EndClaim();
                           OnClickClose();
                       }));
    }));
}

// Every end of a claim, paid or not, lets the popup close again.
void FrizoUIZublinaGiftPopup::EndClaim() {
    isProcessing = false;
}

void FrizoUIZublinaGiftPopup::OnClickClose() {
    if (isProcessing) {
        return;
    }
    timer->StopTimer();
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, false);
}

}  // namespace frizo
