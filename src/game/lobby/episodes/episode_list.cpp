#include "game/lobby/episodes/episode_list.h"

#include "engine/draw/panel.h"
#include "engine/draw/sprite.h"
#include "engine/input/collider.h"
#include "engine/motion/widget_tween.h"
#include "engine/ui/scroll_view.h"
#include "game/analytics/firebase_manager.h"
#include "game/foundation/tables/episode_table.h"
#include "game/player/user_info.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

constexpr std::string_view kCloseGuard = "EpisodeList";
constexpr float kCloseGuardSeconds = 0.3f;

int LastStage() {
    return Player().StageInfo.nLastStageID;
}

bool IsInLeague() {
    return Player().ChampionsLeagueInfo.bIsChampionsLeague;
}

}  // namespace

COMPONENT(FrizoUIEpisodeList) {
    schema.Inherit<FrizoOutGameSubUIBase>();
    FIELDS(scrollView, table, itemPrefab, championsLeague, upButton, downButton, scrollIndicator, scrollBG);
    FIELDS(scrollBarTween, rangeCount);
    HANDLERS(OnTop, OnCurrentEpisode);
}

void FrizoUIEpisodeList::OnOpened(UIOption option) {
    FrizoOutGameSubUIBase::OnOpened(std::move(option));
    OnOpen(LastStage());
}

void FrizoUIEpisodeList::OnOpen(int stage) {
    Refresh(stage);
    scrollView->dragStarted.Add(this, [this] { ShowScrollBar(true); });
    scrollView->stopped.Add(this, [this] {
        ShowScrollBar(false);
        ResetCustomMovement();
    });
    scrollView->moved.Add(this, [this] { OnMoved(); });
    isInitialized = true;
    FrizoFirebaseManager::LogCustomEvent("EpisodeList", {{"Touch", 1}});
}

// The lobby takes no touch for a moment, so that the second tap of a double tap on the close button does not press
// the lobby's button under it.
void FrizoUIEpisodeList::OnClickClose() {
    OnClose();
    const Handle<FrizoOutGameUIManager> ui = FrizoOutGameUIManager::Instance();
    ui->CloseSubUI(Handle<FrizoOutGameSubUIBase>(this), true);
    ui->SetInputBlocker(true, false, kCloseGuard);
    ui->Invoke(kCloseGuardSeconds, [ui] { ui->SetInputBlocker(false, false, kCloseGuard); });
}

void FrizoUIEpisodeList::OnClose() {
    scrollView->Stop();
    scrollView->dragStarted.RemoveAllOf(this);
    scrollView->stopped.RemoveAllOf(this);
    scrollView->moved.RemoveAllOf(this);
    DestroyCards();
    for (const Handle<TweenAlpha>& button : {upButton, downButton}) {
        button->ResetToBeginning();
    }
    FrizoFirebaseManager::LogCustomEvent("EpisodeList", {{"Back", 1}});
}

std::pair<int, int> FrizoUIEpisodeList::GetInitializeEpisodeRange(int episodeNum) const {
    const int half = (rangeCount - 1) / 2;
    if (episodeNum <= half) {
        return {1, std::min(rangeCount, maxItemCount)};
    }
    if (episodeNum < maxItemCount - half) {
        return {episodeNum - half, episodeNum + half};
    }
    return {std::max(1, maxItemCount - rangeCount + 1), maxItemCount};
}

int FrizoUIEpisodeList::CurrentEpisode() const {
    const Episode* episode = Table<FrizoEpisodeTable>().GetEpisodeWithStage(LastStage());
    return episode ? episode->num : 1;
}

void FrizoUIEpisodeList::Refresh(int stage) {
    const FrizoEpisodeTable& episodes = Table<FrizoEpisodeTable>();
    maxItemCount = episodes.episodeData.listEpisode.empty() ? 0 : episodes.episodeData.listEpisode.back().num;
    unitHeight = itemPrefab->GetComponent<FrizoUIEpisodeListUnit>()->height;
    const Episode* episode = episodes.GetEpisodeWithStage(stage);
    const int current = episode ? episode->num : 1;
    BuildCards(current);
    championsLeague->GetNode().position = {0, LeagueY()};
    championsLeague->Setup(0, true);
    SetLimits();
    ScrollToCard(IsInLeague() ? 0 : current);
}

void FrizoUIEpisodeList::BuildCards(int episodeNum) {
    const auto [first, last] = GetInitializeEpisodeRange(episodeNum);
    for (int n = first; n <= last; ++n) {
        const Handle<Node> card = Instantiate(itemPrefab, table);
        card->SetActive(true);
        card->SetSiblingIndex(0);
        itemList.push_back({n, card});
        MoveCard(itemList.back(), n);
    }
}

// The list recycles its cards, so the view cannot measure its ends: they are those of the whole list.
void FrizoUIEpisodeList::SetLimits() {
    const float view = std::abs(scrollView->View().Size().y);
    const float top = LeagueY() + unitHeight / 2;
    scrollView->limits = ScrollView::Range{.min = std::min(view / 2 - top, -view / 2), .max = -view / 2};
}

// The first episode lies at the very bottom, the league's card, the top one, at the very top, whole below the header;
// the others in the middle of the view.
void FrizoUIEpisodeList::ScrollToCard(int episodeNum) {
    const ScrollView::Range ends = *scrollView->limits;
    if (episodeNum == 1) {
        scrollView->ScrollTo(ends.max);
        return;
    }
    if (episodeNum == 0) {
        scrollView->ScrollTo(ends.min);
        return;
    }
    scrollView->ScrollTo(ends.Clamp(-CardY(episodeNum)));
}

void FrizoUIEpisodeList::MoveCard(InfiniteItem& card, int index) {
    card.index = index;
    card.item->SetName(Format("Unit_{0}", index));
    card.item->position = {0, CardY(index)};
    card.item->GetComponent<FrizoUIEpisodeListUnit>()->Setup(index, false);
}

void FrizoUIEpisodeList::DestroyCards() {
    for (const InfiniteItem& card : itemList) {
        if (card.item) {
            card.item->Destroy();
        }
    }
    itemList.clear();
}

void FrizoUIEpisodeList::OnMoved() {
    Recycle();
    ShowIndicator();
}

// The cards keep the window around the episode in the middle of the view; those that fall out of it move to the
// places that came into it, one end or the other, however far the list has gone.
void FrizoUIEpisodeList::Recycle() {
    if (itemList.empty() || unitHeight <= 0) {
        return;
    }
    const float centre = -scrollView->Offset();
    const int middle = std::clamp(static_cast<int>(std::floor(centre / unitHeight)) + 1, 1, maxItemCount);
    const auto [first, last] = GetInitializeEpisodeRange(middle);
    std::vector<int> missing;
    for (int n = first; n <= last; ++n) {
        if (std::ranges::find(itemList, n, &InfiniteItem::index) == itemList.end()) {
            missing.push_back(n);
        }
    }
    for (InfiniteItem& card : itemList) {
        if ((card.index < first || card.index > last) && !missing.empty()) {
            MoveCard(card, missing.back());
            missing.pop_back();
        }
    }
    std::ranges::sort(itemList, {}, &InfiniteItem::index);
}

void FrizoUIEpisodeList::ShowIndicator() {
    const ScrollView::Range ends = *scrollView->limits;
    const float travel = scrollBG->size->y - scrollIndicator->GetComponent<Sprite>()->size->y;
    const float fraction = ends.max == ends.min ? 0 : (ends.max - scrollView->Offset()) / (ends.max - ends.min);
    scrollIndicator->position.y = travel * (std::clamp(fraction, 0.0f, 1.0f) - 0.5f);
}

void FrizoUIEpisodeList::ShowScrollBar(bool isActive) {
    scrollBarTween->Play(isActive);
}

void FrizoUIEpisodeList::ResetCustomMovement() {
    scrollView->dragFactor = 1;
}

// The up button shows while the top is out of sight, the down button while the player's episode lies below.
void FrizoUIEpisodeList::Update() {
    FrizoOutGameSubUIBase::Update();
    if (!isInitialized || unitHeight <= 0) {
        return;
    }
    const float centre = -scrollView->Offset();
    const int current = CurrentEpisode();
    FadeButton(upButton, centre < CardY(maxItemCount));
    FadeButton(downButton, maxItemCount >= current && centre > CardY(current));
}

// A button that is fading out takes no more taps.
void FrizoUIEpisodeList::FadeButton(Handle<TweenAlpha> button, bool show) {
    if (show && button->Factor() < 1) {
        button->PlayForward();
    } else if (!show && button->Factor() > 0) {
        button->PlayReverse();
    }
    if (const Handle<Collider> collider = button->GetNode().GetComponentInChildren<Collider>(Inactive::Include)) {
        collider->SetEnabled(show);
    }
}

void FrizoUIEpisodeList::OnTop() {
    const int current = CurrentEpisode();
    if (CardY(current) > -scrollView->Offset()) {
        OnCurrentEpisode();
    } else {
        JumpToEpisode(maxItemCount, Table<FrizoEpisodeTable>().GetLastStage());
    }
    FrizoFirebaseManager::LogCustomEvent("EpisodeList", {{"End", 1}});
}

void FrizoUIEpisodeList::OnCurrentEpisode() {
    JumpToEpisode(CurrentEpisode(), LastStage());
    FrizoFirebaseManager::LogCustomEvent("EpisodeList", {{"Now", 1}});
}

void FrizoUIEpisodeList::JumpToEpisode(int currentEpisodeNum, int stage) {
    scrollView->Stop();
    DestroyCards();
    const Episode* episode = Table<FrizoEpisodeTable>().GetEpisodeWithStage(stage);
    const bool isTop = currentEpisodeNum >= maxItemCount;
    const int target = isTop ? maxItemCount : (episode ? episode->num : 1);
    BuildCards(target);
    // The top is the league's card, whether the player is in the league or not: centred on the last episode, the
    // view would leave the card above it half under the header.
    ScrollToCard(isTop ? 0 : target);
}

}  // namespace frizo
