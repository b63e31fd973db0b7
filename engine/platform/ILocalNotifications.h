#pragma once
#include "engine/platform/Notification.h"
#include "engine/platform/NotificationPermissionRequest.h"

#include <string>
#include <vector>

namespace engine {

// The device's local notification service.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    // Adds or replaces the channel with this id.
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteNotificationChannel(const std::string& channelId) = 0;
    virtual std::vector<NotificationChannel> GetNotificationChannels() const = 0;

    // Schedules `notification` on the channel; its id, or 0 when it was refused.
    virtual int SendNotification(const Notification& notification, const std::string& channelId) = 0;
    // Both scheduled and displayed.
    virtual void CancelNotification(int id) = 0;
    virtual void CancelScheduledNotification(int id) = 0;
    virtual void CancelDisplayedNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    virtual NotificationStatus CheckScheduleStatus(int id) const = 0;

    // Asks the user when the answer is not known yet.
    virtual NotificationPermissionRequest RequestPermission() = 0;
    // The last answer; RequestPending when the user was never asked.
    virtual NotificationPermissionStatus PermissionStatus() const = 0;
};

} // namespace engine
