/*
 * Schedules local reminders for the time the player is away. Pausing or quitting replaces whatever
 * is scheduled with one first message and a repeating later one, and resuming clears them. The
 * pause and quit listeners are added in Awake and capture this object, so they must be removed
 * before it goes. Start keeps the object across scene loads, sees to the permission question and
 * registers the channel that the reminders are sent to. Texts come from tables per language, with
 * English as the fallback.
 */
#include "apptoolkit/notifications/NotificationController.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Localization.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <cctype>

namespace KernUtils {
namespace {
using Texts = NotificationLocalizedTexts;

// The parameter is unsigned char because std::tolower is undefined for negative values, which
// bytes outside ASCII can be where char is signed.
std::string NotificationLower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Send names the same ChannelId; from Android 8 on, a notification whose channel was not
// registered is not shown.
engine::NotificationChannel Channel()
{
    engine::NotificationChannel channel;
    channel.id = NotificationController::ChannelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = engine::NotificationImportance::Default;
    channel.lockScreenVisibility = engine::LockScreenVisibility::Private;
    return channel;
}
} // namespace

// Keys must be written in lower case, since GetLocalizedText lowers the language name before it
// searches. The values point at shared static tables, which the controller does not own.
NotificationController::NotificationController()
    : textsByLanguage{
          {"arabic", &Texts::arabicText},
          {"bulgarian", &Texts::bulgarianText},
          {"catalan", &Texts::catalanText},
          {"czech", &Texts::czechText},
          {"danish", &Texts::danishText},
          {"german", &Texts::germanText},
          {"greek", &Texts::greekText},
          {"english", &Texts::englishText},
          {"spanish", &Texts::spanishText},
          {"estonian", &Texts::estonianText},
          {"finnish", &Texts::finnishText},
          {"fillipino", &Texts::fillipinoText},
          {"french", &Texts::frenchText},
          {"hebrew", &Texts::hebrewText},
          {"hindi", &Texts::hindiText},
          {"croatian", &Texts::croatianText},
          {"hungarian", &Texts::hungarianText},
          {"indonesian", &Texts::indonesianText},
          {"italian", &Texts::italianText},
          {"japanese", &Texts::japaneseText},
          {"korean", &Texts::koreanText},
          {"latvian", &Texts::latvianText},
          {"malayalam", &Texts::malasianText},
          {"malay", &Texts::malasianText},
          {"norwegian", &Texts::norwegianText},
          {"dutch", &Texts::dutchText},
          {"polish", &Texts::polishText},
          {"portuguese", &Texts::portugueseText},
          {"portuguese-brazil", &Texts::portugueseBrasilText},
          {"romanian", &Texts::romanianText},
          {"russian", &Texts::russianText},
          {"slovak", &Texts::slovakText},
          {"serbian", &Texts::serbianText},
          {"swedish", &Texts::swedishText},
          {"turkish", &Texts::turkishText},
          {"thai", &Texts::thaiText},
          {"ukrainian", &Texts::ukrainianText},
          {"vietnamese", &Texts::vietnameseText},
          {"chinese-traditional", &Texts::traditionalChineseText},
          {"chinese-simplified", &Texts::simplifiedChineseText},
      }
{
}

// Covers an object that goes without OnDestroy having run; after OnDestroy the list is empty and
// nothing is removed twice.
NotificationController::~NotificationController()
{
    for (int id : _listenerIds) engine::Application::RemoveListener(id);
}

const NotificationLocalizedTexts::TextTable* NotificationController::TableOf(const std::string& key) const
{
    for (const auto& [language, table] : textsByLanguage)
        if (language == key) return table;
    return nullptr;
}

// An empty language means the current one, and "French" is looked up as "french". An unknown
// language, or a table without this text, leads to the English table; if that lacks the text too,
// the result is an empty string.
std::string NotificationController::GetLocalizedText(const std::string& nameOfText, const std::string& language) const
{
    std::string key = NotificationLower(language.empty() ? engine::Localization::Instance().CurrentLanguage() : language);
    const auto* table = TableOf(key);
    if (!table || !table->count(nameOfText)) table = &Texts::englishText;
    auto it = table->find(nameOfText);
    return it == table->end() ? std::string() : it->second;
}

// New timers count from the next time reminders are scheduled; those already handed to the system
// keep their old times.
void NotificationController::Settings(TimerStruct firstNot, TimerStruct repNot, std::string firstMessage,
                                      std::string repeatedMessage)
{
    firstNotificationTimer = firstNot;
    repeatNotificationTimer = repNot;
    firstNotificationMessage = std::move(firstMessage);
    repeatedNotificationMessage = std::move(repeatedMessage);
}

void NotificationController::Awake()
{
    _listenerIds.push_back(engine::Application::AddPauseListener([this](bool paused) { HandlePause(paused); }));
    _listenerIds.push_back(engine::Application::AddQuitListener([this] { HandleQuit(); }));
}

void NotificationController::Start()
{
    engine::Object::KeepAcrossSceneLoads(GetSceneObject());
    StartRoutine(RequestPermission());
    engine::LocalNotifications::Instance().RegisterNotificationChannel(Channel());
}

void NotificationController::OnDestroy()
{
    for (int id : _listenerIds) engine::Application::RemoveListener(id);
    _listenerIds.clear();
}

void NotificationController::OnApplicationQuit() { HandleQuit(); }

void NotificationController::HandleQuit()
{
    // A quit is heard twice: when it is asked for and when the engine shuts down.
    if (_quitHandled) return;
    _quitHandled = true;
    ScheduleReminders();
}

engine::Routine NotificationController::RequestPermission()
{
    // A stored 1 means the question was already answered in some run, so it is not put again. The
    // mark is written only after an answer, so leaving the app while the question is still open
    // lets the next start ask once more.
    if (engine::Preferences::HasKey(s_KeyToPermission) && engine::Preferences::GetInt(s_KeyToPermission) == 1) co_return;
    auto request = engine::LocalNotifications::Instance().RequestPermission();
    while (request.IsPending()) co_yield nullptr;
    // Any answer (allowed, denied, blocked) counts as asked.
    engine::Preferences::SetInt(s_KeyToPermission, 1);
    co_yield nullptr;
}

void NotificationController::HandlePause(bool paused)
{
    if (paused) ScheduleReminders();
    else CancelAll();
}

void NotificationController::CancelAll()
{
    auto& notifications = engine::LocalNotifications::Instance();
    notifications.CancelAllDisplayedNotifications();
    notifications.CancelAllScheduledNotifications();
}

void NotificationController::ScheduleReminders()
{
    std::string first = GetLocalizedText(Texts::InstantMessage, "");
    std::string later = GetLocalizedText(Texts::LaterMessage, "");
    // GetLocalizedText already turns to English when an entry is missing; this second try catches
    // a language whose entry exists but is blank.
    if (first.empty()) first = GetLocalizedText(Texts::InstantMessage, "english");
    if (later.empty()) later = GetLocalizedText(Texts::LaterMessage, "english");
    // Clearing first keeps one set of reminders: a pause followed by a quit comes through here
    // twice and would otherwise schedule everything double.
    CancelAll();
    Send(first, firstNotificationTimer.Duration(), std::nullopt);
    // The later message is timed from now, not from the first one, hence the sum. With timers of 1
    // day and 2 days, the first message comes after 1 day and the later one after 3, 5, 7 days and
    // so on.
    Send(later, (firstNotificationTimer + repeatNotificationTimer).Duration(), repeatNotificationTimer.Duration());
}

// An empty repeat makes a notification that fires once; a value makes it come again at that
// interval.
void NotificationController::Send(const std::string& text, std::chrono::seconds after,
                                  std::optional<std::chrono::seconds> repeat)
{
    auto& notifications = engine::LocalNotifications::Instance();
    engine::Notification notification;
    if (!lingraAppTitleKey.empty()) notification.title = engine::Localization::Instance().Translate(lingraAppTitleKey);
    notification.text = text;
    notification.smallIcon = SmallIcon;
    notification.largeIcon = LargeIcon;
    // The fire time is absolute and based on the notification service's own clock: 3600 seconds
    // from 12:00 gives 13:00.
    notification.fireTime = notifications.Now() + after;
    notification.repeatInterval = repeat;
    notifications.SendNotification(notification, ChannelId);
}

} // namespace KernUtils
