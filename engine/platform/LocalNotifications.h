#pragma once
#include "engine/core/Event.h"
#include "engine/platform/ILocalNotifications.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace engine {

class Engine;

// How the desktop answers a permission request (a phone asks the user).
enum class NotificationPermissionPrompt {
    GrantOnNextFrame, // the default: no prompt, allowed a frame later
    DenyOnNextFrame,
    AskUser,          // stays pending until AnswerPermissionRequest
};

// The desktop form of the local notification service. Channels, the scheduled and the
// displayed notifications and the permission answer are kept in "notifications.json" in
// the persistent data folder, rewritten atomically after every change, so they survive a
// restart as they would on a device. Each frame (the Update step) a notification whose fire
// time has passed is displayed: added to Displayed(), logged and announced through
// OnNotificationShown; a repeating one is then scheduled again one interval on (missed
// repeats while the app was away collapse into one showing). Notifications are not shown
// while the permission is denied or blocked, nor on a missing or silenced channel.
// An engine service: LocalNotifications::Instance() reaches the current engine's.
class LocalNotifications final : public ILocalNotifications {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr const char* FileName = "notifications.json";

    explicit LocalNotifications(Engine& engine);
    // Over a schedule file of its own (tests, tools); stepped by Poll().
    explicit LocalNotifications(std::filesystem::path file);
    ~LocalNotifications() override;
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    static LocalNotifications& Instance();

    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    void DeleteNotificationChannel(const std::string& channelId) override;
    std::vector<NotificationChannel> GetNotificationChannels() const override { return _channels; }

    int SendNotification(const Notification& notification, const std::string& channelId) override;
    void CancelNotification(int id) override;
    void CancelScheduledNotification(int id) override;
    void CancelDisplayedNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    NotificationStatus CheckScheduleStatus(int id) const override;

    NotificationPermissionRequest RequestPermission() override;
    NotificationPermissionStatus PermissionStatus() const override;

    // Recorder: what the platform holds now, in order of posting.
    const std::vector<PostedNotification>& Scheduled() const { return _scheduled; }
    const std::vector<PostedNotification>& Displayed() const { return _displayed; }
    int PermissionRequestCount() const { return _requestCount; }
    EventAccessor<const PostedNotification&> OnNotificationShown() { return EventAccessor(_shown); }

    // The wall clock the fire times are compared with (tests drive their own).
    void SetClock(Clock clock);
    std::chrono::system_clock::time_point Now() const { return _clock(); }
    void SetPermissionPrompt(NotificationPermissionPrompt prompt) { _prompt = prompt; }
    // Answers the requests waiting on the user (AskUser). A second refusal blocks.
    void AnswerPermissionRequest(bool allowed);
    // Shows what is due and settles permission requests; the engine calls it every frame.
    void Poll();

    const std::filesystem::path& Path() const { return _path; }

private:
    void Load();
    bool Save();
    void Answer(NotificationPermissionStatus status);
    bool CanShow(const PostedNotification& posted, std::string& why) const;

    Engine* _engine = nullptr;
    int _hook = 0;
    std::filesystem::path _path;
    // The file is there but could not be read: it is never written over.
    bool _unreadable = false;
    Clock _clock;
    int _nextId = 1;
    std::vector<NotificationChannel> _channels;
    std::vector<PostedNotification> _scheduled;
    std::vector<PostedNotification> _displayed;
    std::optional<NotificationPermissionStatus> _permission;
    NotificationPermissionPrompt _prompt = NotificationPermissionPrompt::GrantOnNextFrame;
    std::vector<std::shared_ptr<NotificationPermissionRequest::State>> _waiting;
    int _requestCount = 0;
    Event<const PostedNotification&> _shown;
};

} // namespace engine
