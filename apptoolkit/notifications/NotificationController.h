#pragma once
#include "apptoolkit/notifications/NotificationLocalizedTexts.h"
#include "apptoolkit/notifications/TimerStruct.h"
#include "engine/core/Behaviour.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace engine { class ILocalNotifications; }

namespace KernUtils {

// Brings the child back with two local reminders: whenever the app goes to the background (or
// quits) a one-time reminder after the first interval and a repeating one after both
// intervals, repeating every repeat interval; whenever it comes back, every reminder is
// cancelled. At start it registers the channel and asks once for the permission.
class NotificationController : public engine::Behaviour {
public:
    static constexpr const char* s_KeyToPermission = "REQUESTED";
    static constexpr const char* ChannelId = "channel_id";
    static constexpr const char* SmallIcon = "icon_grey";
    static constexpr const char* LargeIcon = "icon_large";

    NotificationController();
    ~NotificationController() override;

    TimerStruct firstNotificationTimer{3, 0, 0, 0};
    TimerStruct repeatNotificationTimer{4, 0, 0, 0};
    std::string lingraAppTitleKey;
    std::string firstNotificationMessage = "The adventures of Pello Mi and his friends are waiting for you.";
    std::string repeatedNotificationMessage = "Pello Mi and his friends are waiting for you";
    // Language key (lower case) to its texts; "malayalam" and "malay" share one table.
    std::vector<std::pair<std::string, const NotificationLocalizedTexts::TextTable*>> textsByLanguage;

    // The text of one language ("" takes the localization's current language); a language
    // without a table, or a table without the text, gives the English one.
    std::string GetLocalizedText(const std::string& nameOfText, const std::string& language) const;
    void Settings(TimerStruct firstNot, TimerStruct repNot, std::string firstMessage, std::string repeatedMessage);

    const char* TypeName() const override { return "NotificationController"; }
    template <class V> void Fields(V& v)
    {
        v("firstNotificationTimer", firstNotificationTimer)("repeatNotificationTimer", repeatNotificationTimer)(
            "lingraAppTitleKey", lingraAppTitleKey);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    engine::Routine RequestPermission();
    void HandlePause(bool paused);
    // Schedules as a pause does, once however the quit is heard.
    void HandleQuit();
    void ScheduleReminders();
    void CancelAll();
    void Send(const std::string& text, std::chrono::seconds after, std::optional<std::chrono::seconds> repeat);
    const NotificationLocalizedTexts::TextTable* TableOf(const std::string& key) const;

    std::vector<int> _listenerIds;
    bool _quitHandled = false;
};

} // namespace KernUtils
