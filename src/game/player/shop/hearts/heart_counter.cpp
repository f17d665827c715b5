/*
 * Shows the hearts, or the infinite-heart time, afresh in each frame, and schedules the reminder
 * for when the hearts will be full. Update first decides whether a pause has to end, then
 * HeartCheck reads the wallet and fills the labels. The static pause flag is shared with the code
 * that flies a claimed heart in, and while it is set the labels stay as they are.
 */
#include "game/player/shop/hearts/heart_counter.h"

#include "engine/draw/label.h"
#include "game/analytics/notifications/local_notification_manager.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/localization/text_util.h"
#include "game/player/user_info_manager.h"
#include "game/player/wallet/lobby_item_get.h"

namespace frizo {
namespace {

constexpr int kReminderId = static_cast<int>(LocalNotificationManager::NotificationID::HeartCharge);
constexpr float kLongestFlyInSeconds = 3;

}  // namespace

COMPONENT(FrizoUIHeart) {
    FIELDS(heartNormal, heartInfinite, HeartCountLabel, HeartTimeLabel);
}

// A fly-in that never arrives must not freeze the counter.
void FrizoUIHeart::Update() {
    // Unscaled time keeps this limit working when the game's time is slowed or stopped. The sum
    // restarts from 0 as soon as the pause ends.
    pausedSeconds = pause ? pausedSeconds + Time::UnscaledDelta() : 0;
    if (pause && (pausedSeconds > kLongestFlyInSeconds || !SceneInstance<FrizoUILobbyItemGet>())) {
        pause = false;
    }
    HeartCheck();
}

void FrizoUIHeart::HeartCheck() {
    if (pause || !FrizoUserInfoManager::Instance()) {
        return;
    }
    const FrizoGoods& wallet = Player().GoodsInfo;
    const FrizoUserExpireInfo& boosts = Player().userExpireInfo;
    const int hearts = wallet.Count(eGoodsType_HEART_NOW);
    HeartCountLabel->SetText(std::to_string(hearts));
    heartInfinite->SetActive(boosts.isInfiniteHeart);
    heartNormal->SetActive(!boosts.isInfiniteHeart);
    if (boosts.isInfiniteHeart) {
        HeartTimeLabel->SetText(TextUtil::GetTimeNumber(std::max(boosts.GetRemainInfiniteHeart(), TimeSpan(0)), 3));
        return;
    }
    const std::chrono::seconds remaining(static_cast<int>(wallet.fRemainHeartChargeTime));
    HeartTimeLabel->SetText(wallet.IsHeartMax() ? Localized(OutGame, "Lobby_Lives_Full")
                                                : TextUtil::GetTimeNumber(remaining, 2));
    // The first pass finds an empty optional, which differs from any number, so the reminder is
    // set then too. Later passes reschedule it when the number has changed.
    if (std::exchange(heartCount, hearts) != hearts) {
        UpdateReminder(hearts);
    }
}

void FrizoUIHeart::UpdateReminder(int hearts) {
    const auto reminders = SceneInstance<LocalNotificationManager>();
    if (!reminders) {
        return;
    }
    // Cancelled before the check below, so that no old reminder survives once the hearts are full.
    reminders->CancelScheduleNotification(kReminderId);
    const FrizoGoods& wallet = Player().GoodsInfo;
    if (const int missing = wallet.GetMaxUserGoods(eGoodsType_HEART_NOW) - hearts; missing > 0) {
        // The next heart needs what is left of its charge, the others a full charge. With 3
        // missing, 200 seconds left and 1800 per heart, that is 200 + 1800 * 2 = 3800 seconds.
        const double due = wallet.fRemainHeartChargeTime + wallet.fHeartChargeTime * (missing - 1);
        reminders->AddLocalNotification(kReminderId, Localized(Push, "Push_FullHeart_Title"),
                                        Localized(Push, "Push_FullHeart_Desc"), static_cast<int>(due), 0);
    }
}

}  // namespace frizo
