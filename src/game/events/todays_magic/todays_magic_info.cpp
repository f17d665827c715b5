/*
 * The popup counts down to the next midnight of the server's EST clock. The timer gets two
 * callbacks when the popup opens: UpdateTimer turns the time left into a text, and CompleteTimer
 * takes over at midnight. A player who has not had today's reward sees the open text whatever the
 * time left.
 */
#include "game/events/todays_magic/todays_magic_info.h"

#include "engine/draw/label.h"
#include "game/foundation/localization/localization.h"
#include "game/foundation/localization/text_util.h"
#include "game/player/user_info.h"
#include "game/screens/countdown_timer.h"
#include "game/screens/ui_manager.h"
#include "game/server/sync_time_manager.h"

namespace frizo {
namespace {

constexpr float kTwoDays = 172800;
constexpr float kOneDay = 86400;

int64_t NextMidnight() {
    // Date() drops the time of day before a day is added: 15:00 on the 3rd gives 00:00 on the 4th,
    // and midnight itself gives the midnight a full day later.
    return ServerSyncTimeManager::GetSyncTimeEST().Date().AddDays(1).UnixMs();
}

std::string Open() {
    return Localized(OutGame, "Lobby_Contents_Open");
}

}  // namespace

COMPONENT(FrizoOutGameUITodayMagicInfo) {
    schema.Inherit<FrizoOutGameUIBase>();
    FIELDS(timer, timeLabel);
}

void FrizoOutGameUITodayMagicInfo::OnOpened(UIOption option) {
    FrizoOutGamePopUpUIBase::OnOpened(std::move(option));
    timer->Setup(true, NextMidnight(), Bind([this](float remain) { UpdateTimer(remain); }),
                 Bind([this] { CompleteTimer(); }));
    timer->StartTimer();
}

void FrizoOutGameUITodayMagicInfo::UpdateTimer(float remain) {
    using enum TextUtil::TimeUnit;
    if (!Player().dailyBonusInfo.isRewarded) {
        timeLabel->SetText(Open());
    } else if (remain > kTwoDays) {
        timeLabel->SetText(Localized(OutGame, "Lobby_Badge_Timer_1", TextUtil::GetTimeStirngWithUnit(remain, Day)));
    } else if (remain > kOneDay) {
        timeLabel->SetText(Localized(OutGame, "Lobby_Badge_Timer_2", TextUtil::GetTimeStirngWithUnit(remain, Day)));
    } else if (remain > 0) {
        timeLabel->SetText(Format("{0}:{1}:{2}", TextUtil::GetTimeStirngWithUnit(remain, Hour),
                                  TextUtil::GetTimeStirngWithUnit(remain, Minute),
                                  TextUtil::GetTimeStirngWithUnit(remain, Second)));
    }
}

// From midnight on the next show is open, and the text stays so while the popup is up.
void FrizoOutGameUITodayMagicInfo::CompleteTimer() {
    // The new countdown has no callbacks, because UpdateTimer would overwrite the open text with
    // the time to the following midnight.
    timer->Setup(true, NextMidnight(), {}, {});
    timer->StartTimer();
    timeLabel->SetText(Open());
}

void FrizoOutGameUITodayMagicInfo::OnClickClose() {
    timer->StopTimer();
    FrizoOutGameUIManager::Instance()->ClosePopUpUI(this, true);
}

}  // namespace frizo
