#pragma once

#include "engine/core/math.h"
#include "platform/notifications/local_notifications.h"

namespace frizo {

// Fills the record of one notification that the device is handed, a setter at a time:
// NotificationData::Builder(id, std::nullopt).SetContentTitle(title).SetDelay(ms).Build().
struct NotificationData {
    using Record = platform::LocalNotifications::Notification;
    using Channel = platform::LocalNotifications::Channel;

    class Builder {
      public:
        // Without a channel, the default one.
        Builder(int id, std::optional<Channel> channel);

        Builder& SetContentTitle(std::string value);
        Builder& SetContentText(std::string value);
        Builder& SetTicker(std::string value);
        // An empty name keeps the icon before.
        Builder& SetSmallIcon(std::string_view iconName);
        Builder& SetLargeIcon(std::string_view iconName);
        // The alpha is dropped.
        Builder& SetColor(engine::Color value);
        Builder& SetBadgeIconType(int type);
        Builder& SetPriority(int priority);
        Builder& SetDelay(int64_t milliSecond);
        Builder& SetAutoCancel(bool value);
        Record Build() const { return data; }

      private:
        Record data;
    };
};

// The same for a notification channel.
struct ChannelData {
    using Record = platform::LocalNotifications::Channel;

    class Builder {
      public:
        Builder& SetID(std::string value);
        Builder& SetName(std::string value);
        Builder& SetDescription(std::string value);
        Builder& SetImportance(int value);
        Builder& SetLockScreenVisibility(int value);
        Builder& SetVibration(bool value);
        Record Build() const { return data; }

      private:
        Record data;
    };
};

}  // namespace frizo
