/*
 * Runs a ranking popup from its opening through the countdown to the finished view and the claim.
 * Opening takes the data, builds the rows and starts the timer; when the timer ends, the final
 * ranking is requested, and `OnResult` rebuilds the list and switches views. The derived popup
 * supplies rank, rows, reward and claim through virtual methods, which are asked anew at each
 * step. `isProcessing` blocks both a second claim and closing while a claim is open.
 */
#include "game/events/rankings/event_rank_list.h"

#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/localization/text_util.h"
#include "game/screens/countdown_timer.h"
#include "game/screens/ui_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

constexpr int kHammer = 2001;
constexpr int kGold = 3001;
// Places in `rewardObjs` and `rewardQty`, which are indexed alike and so need the same order.
constexpr int kGoldObject = 0;
constexpr int kHammerObject = 1;

// 249 gives gold05, 250 to 999 give gold04, and 1000 gives gold03.
std::string GoldSprite(int qty) {
    if (qty > 999) {
        return "ui_reward_gold03";
    }
    return qty < 250 ? "ui_reward_gold05" : "ui_reward_gold04";
}

}  // namespace

COMPONENT(EventRankList) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(closeButton, objContent, objFinish, rankLabels, objNoReward, rewardObjs, rewardQty, rewardGoldSprite,
           claimLabel, scroll, grid, rowTemplate, rowRoot, myRow, timeLabel, timer);
    HANDLERS(GetReward);
}

void EventRankList::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(option);
    // The option comes before `Rebuild`, which reads the popup's data. The countdown starts last,
    // since without a master it switches to the finished view at once.
    TakeOption(option);
    isProcessing = false;
    closeButton->SetActive(true);
    objContent->SetActive(true);
    objFinish->SetActive(false);
    OnOpenedExtras();
    Rebuild();
    scroll->ResetPosition();
    StartCountdown();
}

// Rows are cloned whenever a ranking is longer than any before, so that no ranking is cut short.
void EventRankList::EnsureRows(int count) {
    // The template itself serves as the first row. Rows are never removed; `Rebuild` hides the
    // surplus.
    if (cachedSlot.empty()) {
        cachedSlot.push_back(rowTemplate);
    }
    while (std::ssize(cachedSlot) < count) {
        cachedSlot.push_back(Instantiate(rowTemplate, rowRoot));
    }
}

void EventRankList::Rebuild() {
    const int count = RowCount();
    EnsureRows(count);
    for (int i = 0; i < std::ssize(cachedSlot); ++i) {
        const bool isShown = i < count;
        cachedSlot[i]->SetActive(isShown);
        if (isShown) {
            InitRow(*cachedSlot[i], i + 1, Rank() == i + 1);
        }
    }
    for (const Handle<Label>& label : rankLabels) {
        // A rank below 1 means no place in the ranking and shows as a dash.
        label->SetText(Rank() >= 1 ? std::to_string(Rank()) : std::string("-"));
    }
    if (HasPinnedRow()) {
        InitPinned(*myRow);
    }
    myRow->SetActive(false);
    grid->Reposition();
    scroll->SetEnabled(count > kRowsInView);
    const float hidden = 1 - scroll->VisibleShare();
    // The scroll fraction below which the own row counts as out of view. With 10 rows, 0.4 of them
    // visible and rank 8, it is 115 / (0.6 * 1150) * 3 = 0.5. The early cases give 0 and also
    // avoid a division by zero.
    normalizePos = Rank() <= kPinnedFromRank || hidden <= 0 || count == 0
                       ? 0
                       : std::min(1.0f, kRowHeight / (hidden * (count * kRowHeight)) * (Rank() - kPinnedFromRank));
}

// While the player's own row is out of view at the list's top, it is pinned over it.
void EventRankList::LateUpdate() {
    FrizoOutGamePopUpUIBase::LateUpdate();  // The back key.
    // Leaving here keeps the pinned row hidden, as `Rebuild` set it.
    if (!HasPinnedRow() || Rank() < kPinnedFromRank || Rank() > RowCount()) {
        return;
    }
    myRow->SetActive(scroll->Fraction() < normalizePos);
}

void EventRankList::StartCountdown() {
    const EventMSTInfo* master = Master();
    if (!master) {
        ExpireTime();
        return;
    }
    // Counts to `rewardBeginDt`, where play ends, and not to the end of the event.
    timer->Setup(false, master->rewardBeginDt, Bind([this](float remain) { UpdateTimer(remain); }),
                 Bind([this] { CompleteTimer(); }));
    timer->StartTimer();
}

void EventRankList::UpdateTimer(float remain) {
    if (remain > 0) {
        timeLabel->SetText(Localized(Contents, "Frizo_Remain_Time", TextUtil::GetTimeString(remain)));
    }
}

void EventRankList::CompleteTimer() {
    // The finished view waits for `OnResult`, so that it shows the final rank and not the one
    // known during play.
    RequestResult();
}

void EventRankList::OnResult() {
    Rebuild();
    ExpireTime();
}

void EventRankList::ExpireTime() {
    timer->StopTimer();
    timeLabel->SetText(Localized(OutGame, "Lobby_Contents_Finished"));
    closeButton->SetActive(false);
    objContent->SetActive(false);
    objFinish->SetActive(true);
    scroll->SetFraction(0);
    const std::optional<EventRewardInfo> reward = RewardOfRank(Rank());
    objNoReward->SetActive(!reward);
    for (const Handle<Node>& object : rewardObjs) {
        object->SetActive(false);
    }
    const EventMSTInfo* master = Master();
    const bool isOver = !master || master->rewardEndDt < ServerSyncTimeManager::NowMs();
    // This changes only the button's text. A press goes to `Claim` in either case, so the derived
    // popup has to handle a rank with nothing to claim.
    const bool isContinue = isOver || !reward || IsRewardTaken();
    claimLabel->SetText(Localized(Contents, isContinue ? ContinueKey() : ClaimKey()));
    if (reward) {
        ShowReward(*reward);
    }
}

void EventRankList::ShowReward(const EventRewardInfo& reward) {
    // All three conditions must hold; a hammer that fails one falls through to the log, and no
    // reward object is shown.
    if (reward.itemId == kHammer && ShowsHammer() && std::ssize(rewardObjs) > kHammerObject) {
        rewardObjs[kHammerObject]->SetActive(true);
        rewardQty[kHammerObject]->SetText(std::to_string(reward.itemQty));
    } else if (reward.itemId == kGold) {
        rewardObjs[kGoldObject]->SetActive(true);
        rewardQty[kGoldObject]->SetText(std::to_string(reward.itemQty));
        rewardGoldSprite->SetSprite(GoldSprite(reward.itemQty));
    } else {
        LogError("Not Defined!!!");
    }
}

// A claim that fails leaves the popup as it was, to be tried again; anything else ends it.
void EventRankList::GetReward() {
    if (isProcessing) {
        return;
    }
    isProcessing = true;
    Claim(Rank(), Bind([this](ClaimOutcome outcome) {
              // Cleared before closing, because `OnClickClose` does nothing while it is set.
              isProcessing = false;
              if (outcome != ClaimOutcome::Failed) {
                  OnClickClose();
              }
          }));
}

// Refuses while a claim is open, so the popup stays until the answer has come.
void EventRankList::OnClickClose() {
    if (isProcessing) {
        return;
    }
    timer->StopTimer();
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

}  // namespace frizo
