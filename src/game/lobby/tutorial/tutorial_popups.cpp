/*
 * Closes the lobby's lesson popups and settles what closing them means for the player. The item
 * and team popups mark their lesson seen and close at once. The infinite heart takes a longer
 * path: the close button only starts a clip, the clip calls PopHeartEnd, a tween carries the heart
 * to the lobby, and OnArrived finishes the lesson and closes the popup. The seen flag kept on the
 * player is what stops a lesson from being granted or finished twice.
 */
#include "game/lobby/tutorial/tutorial_popups.h"

#include "engine/draw/label.h"
#include "engine/draw/panel.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "game/events/rewards/free_chests.h"
#include "game/foundation/localization/localization.h"
#include "game/lobby/lobby.h"
#include "game/lobby/tutorial/outgame_tutorial_manager.h"
#include "game/player/user_info.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/lobby_item_get.h"
#include "game/screens/ui_manager.h"

namespace frizo {
namespace {

constexpr std::string_view kHeartFlightState = "InfinityHeartGet";

void CloseWithoutPrevious(FrizoOutGamePopUpUIBase& popup) {
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(&popup, true);
}

}  // namespace

REGISTER_COMPONENT(FrizoOutGameTutorialExplanation);
REGISTER_COMPONENT(FrizoOutGameTutorialAutoStart);
REGISTER_COMPONENT(FrizoOutGameTutorialCrownRushMSG);
REGISTER_COMPONENT(FrizoOutGameTutorialTeamChestMSG);
REGISTER_COMPONENT(FrizoOutGameTutorialEvilSpiderLobbyMSG);
REGISTER_COMPONENT(FrizoOutGameTutotialTeamJoin);

COMPONENT(FrizoOutGameTutotialItem) {
    schema.Inherit<FrizoOutGamePopUpUIBase>();
    FIELDS(eTutoType, eItemType);
}

COMPONENT(FrizoOutGameTutorialInfinityHeart) {
    schema.Inherit<FrizoOutGamePopUpUIBase>();
    FIELDS(objHeart, ani);
}

COMPONENT(MoveInfinityHeartEnd) {
    FIELDS(objHeart);
    HANDLERS(PopHeartEnd);
}

void FrizoOutGameTutorialExplanation::OnClickClose() {
    CloseWithoutPrevious(*this);
}

COMPONENT(FrizoOutGameTutorialStarCollect) {
    schema.Inherit<FrizoOutGameTutorialExplanation>();
    FIELDS(message, fullKey, fillingKey);
}

// Lessons without a filling text keep the message they already have. The others choose by the star
// count at the moment of opening, so the text can differ from one opening to the next.
void FrizoOutGameTutorialStarCollect::OnOpened(UIOption option) {
    FrizoOutGameTutorialExplanation::OnOpened(std::move(option));
    if (fillingKey.empty()) {
        return;
    }
    const int64_t stars = Player().GoodsInfo.Count(eGoodsType_STAR);
    const bool isFull = stars >= kStarsForAChest;
    // Only the filling text is given the two numbers, the stars held and the stars needed.
    message->SetText(isFull ? Localized(Tutorial, fullKey) : Localized(Tutorial, fillingKey, stars, kStarsForAChest));
}

// Seen first, so that a second close can never pay twice.
void FrizoOutGameTutotialItem::OnClickClose() {
    FrizoUserInfo& player = Player();
    if (!player.IsShowTutorial(eTutoType)) {
        player.ShowTutorial(eTutoType);
        // Read before the goods are added, because the fly-in is queued with the old amount and
        // the gift: with 2 held it gets 2 and 4.
        const int64_t before = player.GoodsInfo.Count(eItemType);
        // Syncing and the fly-in depend on the goods having been added; the lesson stays seen
        // either way.
        if (player.GoodsInfo.AddUserGoods(eItemType, kGift, "Tutorial")) {
            FrizoUserInfoManager::Instance()->SyncData();
            FrizoUILobbyItemGet::EnqueueReward(eItemType, before, kGift);
        }
    }
    CloseWithoutPrevious(*this);
    // Outside the check above, so a repeated close gives the escape key back too.
    if (const auto tutorials = FrizoOutGameTutorialManager::I()) {
        tutorials->ReleaseEscapeKey(eTutoType);
    }
}

// Marking the lesson seen here, and not in the explanation that pointed at the button, lets the button end it.
void FrizoOutGameTutotialTeamJoin::OnClickClose() {
    FrizoUserInfo& player = Player();
    if (!player.IsShowTutorial(eOutGameTutorialType_TEAMOPEN)) {
        player.ShowTutorial(eOutGameTutorialType_TEAMOPEN);
    }
    CloseWithoutPrevious(*this);
}

void FrizoOutGameTutorialInfinityHeart::Awake() {
    heartHome = objHeart->position;
}

// Undoes what the last flight left behind, so the popup can be opened again: PopHeartEnd switches
// the animator off and the tween moves the heart away from heartHome.
void FrizoOutGameTutorialInfinityHeart::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    isFlying = false;
    ani->SetEnabled(true);
    objHeart->position = heartHome;
    objHeart->SetActive(false);
}

void FrizoOutGameTutorialInfinityHeart::OnClickClose() {
    // The popup stays open during the flight, so further taps arrive here; the first sets the flag
    // and the rest return.
    if (std::exchange(isFlying, true)) {
        return;
    }
    objHeart->SetActive(true);
    ani->Play(kHeartFlightState);
}

void MoveInfinityHeartEnd::PopHeartEnd() {
    if (const Handle<Animator> animator = GetNode().GetComponent<Animator>()) {
        // The tween is to move the heart from here on, without the clip animating it as well.
        animator->SetEnabled(false);
    }
    const Handle<FrizoLobby> lobby = FrizoLobby::Instance();
    // Without a lobby or its heart marker the heart flies to where it already is. The tween still
    // runs and completes, so the lesson ends all the same.
    const Vec2 target = lobby && lobby->objHeartPos ? lobby->objHeartPos->WorldPosition() : objHeart->WorldPosition();
    Tween::MoveWorld(*objHeart, target, kFlightSeconds).OnComplete(Bind([this] { OnArrived(); }));
    Tween::Scale(GetNode(), 1, kFlightSeconds);
}

void MoveInfinityHeartEnd::OnArrived() {
    FrizoUserInfo& player = Player();
    if (!player.IsShowTutorial(eOutGameTutorialType_INFINITYHEART)) {
        player.ShowTutorial(eOutGameTutorialType_INFINITYHEART);
        if (const auto tutorials = FrizoOutGameTutorialManager::I()) {
            tutorials->OnFinishTutorial(eOutGameTutorialType_INFINITYHEART);
        }
    }
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(nullptr, true);
}

}  // namespace frizo
