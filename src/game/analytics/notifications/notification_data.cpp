/*
 * Builds the plain records for a notification and its channel. Each setter writes one field of the
 * builder's private record and returns the builder itself, so calls chain in any order and a
 * repeated one overwrites the value before. Build returns a copy, so one builder can yield several
 * records with changes in between.
 */
#include "game/analytics/notifications/notification_data.h"

#include <cmath>

namespace frizo {
namespace {

constexpr float kByte = 255;

// Clamping first keeps the result within 0 to 255, so that a channel above 1 can't spill into its
// neighbour's bits in SetColor. Halves round away from zero: 0.5 becomes 127.5 and then 128.
int ByteOf(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * kByte));
}

}  // namespace

NotificationData::Builder::Builder(int id, std::optional<Channel> channel) {
    data.id = id;
    data.channel = channel.value_or(Channel());
}

NotificationData::Builder& NotificationData::Builder::SetContentTitle(std::string value) {
    data.title = std::move(value);
    return *this;
}

NotificationData::Builder& NotificationData::Builder::SetContentText(std::string value) {
    data.text = std::move(value);
    return *this;
}

NotificationData::Builder& NotificationData::Builder::SetTicker(std::string value) {
    data.ticker = std::move(value);
    return *this;
}

NotificationData::Builder& NotificationData::Builder::SetSmallIcon(std::string_view iconName) {
    if (!iconName.empty()) {
        data.smallIcon = iconName;
    }
    return *this;
}

NotificationData::Builder& NotificationData::Builder::SetLargeIcon(std::string_view iconName) {
    if (!iconName.empty()) {
        data.largeIcon = iconName;
    }
    return *this;
}

NotificationData::Builder& NotificationData::Builder::SetColor(engine::Color value) {
    // Packed as 0xRRGGBB: red 1, green 0.5 and blue 0 give 255 << 16 | 128 << 8 | 0, which is
    // 0xFF8000.
    data.color = ByteOf(value.r) << 16 | ByteOf(value.g) << 8 | ByteOf(value.b);
    return *this;
}

NotificationData::Builder& NotificationData::Builder::SetBadgeIconType(int type) {
    data.badgeIconType = type;
    return *this;
}

NotificationData::Builder& NotificationData::Builder::SetPriority(int priority) {
    data.priority = priority;
    return *this;
}

// Counts in milliseconds, while LocalNotificationManager keeps its reminders in seconds, so 90
// seconds have to arrive here as 90000.
NotificationData::Builder& NotificationData::Builder::SetDelay(int64_t milliSecond) {
    data.delay = milliSecond;
    return *this;
}

NotificationData::Builder& NotificationData::Builder::SetAutoCancel(bool value) {
    data.isAutoCancel = value;
    return *this;
}

ChannelData::Builder& ChannelData::Builder::SetID(std::string value) {
    data.id = std::move(value);
    return *this;
}

ChannelData::Builder& ChannelData::Builder::SetName(std::string value) {
    data.name = std::move(value);
    return *this;
}

ChannelData::Builder& ChannelData::Builder::SetDescription(std::string value) {
    data.description = std::move(value);
    return *this;
}

ChannelData::Builder& ChannelData::Builder::SetImportance(int value) {
    data.importance = value;
    return *this;
}

ChannelData::Builder& ChannelData::Builder::SetLockScreenVisibility(int value) {
    data.lockScreenVisibility = value;
    return *this;
}

ChannelData::Builder& ChannelData::Builder::SetVibration(bool value) {
    data.isVibration = value;
    return *this;
}

}  // namespace frizo
