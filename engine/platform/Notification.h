#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Importance on the platform's scale.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

// A channel that notifications are posted to; the user controls channels one by one.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    std::string group;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;

    bool operator==(const NotificationChannel&) const = default;
};

// One local notification: shown at `fireTime` and then, with a repeat interval, again every
// interval.
struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    std::optional<std::chrono::seconds> repeatInterval;
    std::string intentData;
    std::string group;

    bool operator==(const Notification&) const = default;
};

// A notification the platform holds, scheduled or displayed.
struct PostedNotification {
    int id = 0;
    std::string channelId;
    Notification notification;

    bool operator==(const PostedNotification&) const = default;
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

enum class NotificationPermissionStatus { RequestPending, Allowed, Denied, NotificationsBlocked };

} // namespace engine
