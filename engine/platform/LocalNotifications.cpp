/*
 * Keeps notification channels, scheduled and displayed notifications and the permission answer in
 * memory, and mirrors them to a JSON file. Loading happens once, in the constructor; after that, a
 * method that changes stored state ends by handing the whole document to a background write. Poll
 * drives everything that depends on time: it settles waiting permission requests, moves due
 * notifications from the scheduled to the displayed list, saves, and then raises the event. The
 * helpers at the top convert records to and from JSON and report bad data by throwing Damaged,
 * which costs either one record or the whole document, depending on where it is caught.
 */
#include "engine/platform/LocalNotifications.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;
using namespace std::chrono;

// Save writes this number and ReadSchedule accepts no other, so raising it makes existing files
// count as damaged unless the reader learns the old format too.
constexpr int FormatVersion = 1;
constexpr const char* Owner = "LocalNotifications";

// The one exception the readers let out for bad content. ReadSchedule catches it around a single
// record and Load around the whole document, so a helper that let another type through would
// escape both.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// These names are stored in the file as well as logged; changing one makes a permission saved
// under the old name unreadable.
const char* StatusName(NotificationPermissionStatus s)
{
    switch (s) {
    case NotificationPermissionStatus::RequestPending: return "RequestPending";
    case NotificationPermissionStatus::Allowed: return "Allowed";
    case NotificationPermissionStatus::Denied: return "Denied";
    case NotificationPermissionStatus::NotificationsBlocked: return "NotificationsBlocked";
    }
    return "RequestPending";
}

// RequestPending is left out on purpose of the match: an unanswered permission is stored by
// omitting the key, so that name in a file counts as bad.
std::optional<NotificationPermissionStatus> StatusFromName(const std::string& name)
{
    for (auto s : {NotificationPermissionStatus::Allowed, NotificationPermissionStatus::Denied,
                   NotificationPermissionStatus::NotificationsBlocked})
        if (name == StatusName(s)) return s;
    return std::nullopt;
}

// Reads a required field. A missing key, a wrong type and an o that is no object (find then gives
// end()) all come out as Damaged.
template <class T>
T Field(const json& o, const char* name)
{
    auto it = o.find(name);
    if (it == o.end()) throw Damaged(std::string("missing ") + name);
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        throw Damaged(std::string("bad ") + name);
    }
}

// A whole number within [low, high]; anything else (a fraction, 1e300, text) is damage.
std::int64_t Number(const json& o, const char* name, std::int64_t low, std::int64_t high)
{
    auto it = o.find(name);
    if (it == o.end()) throw Damaged(std::string("missing ") + name);
    auto value = JsonInteger<std::int64_t>(*it);
    if (!value || *value < low || *value > high) throw Damaged(std::string("bad ") + name);
    return *value;
}

// Ids leave room for the ones still to come; times stay inside what the clock can hold with a repeat
// added (up to 2200-01-01, repeats up to ten years).
constexpr std::int64_t kMaxId = std::numeric_limits<int>::max() / 2;
// A 64-bit nanosecond clock runs until the year 2262, so a time in 2200 plus a ten-year repeat
// still fits.
constexpr std::int64_t kMaxFireTimeMs = 7258118400000;
constexpr std::int64_t kMaxRepeatSeconds = 10ll * 366 * 24 * 3600;

// The result refers into o, so o must outlive it. A missing key and a value that is not a list are
// treated alike.
const json& JsonArrayField(const json& o, const char* name)
{
    auto it = o.find(name);
    if (it == o.end() || !it->is_array()) throw Damaged(std::string("missing list ") + name);
    return *it;
}

// The keys and the numeric enum values must match ChannelFromJson, which requires each of them. A
// new key made required there would drop the channels of files written before it.
json ChannelToJson(const NotificationChannel& c)
{
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", int(c.importance)},
            {"group", c.group},
            {"canBypassDnd", c.canBypassDnd},
            {"canShowBadge", c.canShowBadge},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration},
            {"vibrationPattern", c.vibrationPattern},
            {"lockScreenVisibility", int(c.lockScreenVisibility)}};
}

NotificationChannel ChannelFromJson(const json& o)
{
    if (!o.is_object()) throw Damaged("channel is not an object");
    NotificationChannel c;
    c.id = Field<std::string>(o, "id");
    c.name = Field<std::string>(o, "name");
    c.description = Field<std::string>(o, "description");
    int importance = int(Number(o, "importance", 0, 4));
    // Number has let 0 to 4 through; 1 is refused here, leaving 0, 2, 3 and 4 as the values that
    // may be cast to the enum.
    if (importance != 0 && (importance < 2 || importance > 4)) throw Damaged("bad importance");
    c.importance = NotificationImportance(importance);
    c.group = Field<std::string>(o, "group");
    c.canBypassDnd = Field<bool>(o, "canBypassDnd");
    c.canShowBadge = Field<bool>(o, "canShowBadge");
    c.enableLights = Field<bool>(o, "enableLights");
    c.enableVibration = Field<bool>(o, "enableVibration");
    const json& pattern = JsonArrayField(o, "vibrationPattern");
    for (const json& step : pattern) {
        auto ms = JsonInteger<std::int64_t>(step);
        if (!ms) throw Damaged("bad vibrationPattern");
        c.vibrationPattern.push_back(*ms);
    }
    int visibility = int(Number(o, "lockScreenVisibility", -1, 1));
    if (visibility < -1 || visibility > 1) throw Damaged("bad lockScreenVisibility");
    c.lockScreenVisibility = LockScreenVisibility(visibility);
    return c;
}

// The fire time is stored in whole milliseconds since the epoch, so a finer part is lost over a
// restart.
json PostedToJson(const PostedNotification& p)
{
    const auto& n = p.notification;
    json o = {{"id", p.id},
              {"channel", p.channelId},
              {"title", n.title},
              {"text", n.text},
              {"smallIcon", n.smallIcon},
              {"largeIcon", n.largeIcon},
              {"fireTimeMs", duration_cast<milliseconds>(n.fireTime.time_since_epoch()).count()},
              {"intentData", n.intentData},
              {"group", n.group}};
    // The key is written only for a repeating notification; its absence is how PostedFromJson
    // knows one that fires once.
    if (n.repeatInterval) o["repeatSeconds"] = n.repeatInterval->count();
    return o;
}

PostedNotification PostedFromJson(const json& o)
{
    if (!o.is_object()) throw Damaged("notification is not an object");
    PostedNotification p;
    // Ids start at 1 because SendNotification returns 0 for a notification it did not schedule.
    p.id = int(Number(o, "id", 1, kMaxId));
    p.channelId = Field<std::string>(o, "channel");
    auto& n = p.notification;
    n.title = Field<std::string>(o, "title");
    n.text = Field<std::string>(o, "text");
    n.smallIcon = Field<std::string>(o, "smallIcon");
    n.largeIcon = Field<std::string>(o, "largeIcon");
    n.fireTime = system_clock::time_point(milliseconds(Number(o, "fireTimeMs", 0, kMaxFireTimeMs)));
    // Zero is refused because Poll divides by the interval.
    if (o.contains("repeatSeconds")) n.repeatInterval = std::chrono::seconds(Number(o, "repeatSeconds", 1, kMaxRepeatSeconds));
    n.intentData = Field<std::string>(o, "intentData");
    n.group = Field<std::string>(o, "group");
    return p;
}

std::string Describe(const PostedNotification& p)
{
    return std::to_string(p.id) + " \"" + p.notification.title + "\" \"" + p.notification.text + "\"";
}

} // namespace

// Loads before hooking into the frame, so the first Poll already sees the stored schedule. The
// callback captures this, which is why the destructor has to remove it.
LocalNotifications::LocalNotifications(Engine& engine)
    : _engine(&engine), _path(Application::PersistentDataPath() / FileName), _clock([] { return system_clock::now(); })
{
    Load();
    _hook = _engine->AddPhaseCallback(FramePhase::Update, [this] { Poll(); });
}

// Leaves _engine null, so no callback is registered and none is removed; whoever owns the object
// has to call Poll.
LocalNotifications::LocalNotifications(std::filesystem::path file)
    : _path(std::move(file)), _clock([] { return system_clock::now(); })
{
    Load();
}

LocalNotifications::~LocalNotifications()
{
    if (_engine) _engine->RemovePhaseCallback(_hook);
}

LocalNotifications& LocalNotifications::Instance() { return Engine::Current().Service<LocalNotifications>(); }

void LocalNotifications::SetClock(Clock clock)
{
    // An empty clock means the system clock again. Poll and Now call _clock without testing it,
    // and calling an empty std::function throws.
    _clock = clock ? std::move(clock) : Clock([] { return system_clock::now(); });
}

namespace {

// What a schedule document holds, as Load takes it.
struct Schedule {
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<PostedNotification> scheduled, displayed;
    std::optional<NotificationPermissionStatus> permission;
};

// The schedule of a document; throws Damaged when the document is not one. One bad record is
// dropped (with a line when `report`); the others are kept.
Schedule ReadSchedule(const json& doc, bool report)
{
    // Runs read on each item and skips the ones that throw Damaged. The readers convert a record
    // completely before appending it, so a dropped one leaves nothing half filled in the list.
    auto each = [report](const json& list, const char* what, auto read) {
        for (const auto& item : list) {
            try {
                read(item);
            } catch (const Damaged& e) {
                if (report) Log::Warning(std::string(Owner) + ": dropped a damaged " + what + " record (" + e.what() + ")");
            }
        }
    };
    // Stands outside each, so a wrong format rejects the whole document before any record is
    // looked at.
    if (Number(doc, "format", 0, 1000) != FormatVersion) throw Damaged("unknown format");
    Schedule schedule;
    try {
        // A bad counter is not fatal: nextId stays 1 and is raised past the stored ids further
        // down.
        schedule.nextId = int(Number(doc, "nextId", 1, kMaxId));
    } catch (const Damaged& e) {
        if (report) Log::Warning(std::string(Owner) + ": " + e.what() + "; ids go on after the stored ones");
    }
    each(JsonArrayField(doc, "channels"), "channel", [&](const json& c) { schedule.channels.push_back(ChannelFromJson(c)); });
    each(JsonArrayField(doc, "scheduled"), "scheduled", [&](const json& p) { schedule.scheduled.push_back(PostedFromJson(p)); });
    each(JsonArrayField(doc, "displayed"), "displayed", [&](const json& p) { schedule.displayed.push_back(PostedFromJson(p)); });
    // No key means nobody has answered yet. An unknown name rejects the whole document, unlike a
    // bad record in the lists.
    if (doc.contains("permission")) {
        schedule.permission = StatusFromName(Field<std::string>(doc, "permission"));
        if (!schedule.permission) throw Damaged("bad permission");
    }
    // Ids must stay unique, whatever the counter says.
    for (const auto* list : {&schedule.scheduled, &schedule.displayed})
        for (const auto& p : *list) schedule.nextId = std::max(schedule.nextId, p.id + 1);
    // With a stored counter of 3 and a notification with id 7, the counter is now 8. Adding one
    // cannot overflow, since PostedFromJson caps ids at half the int range.
    schedule.nextId = std::max(1, schedule.nextId);
    return schedule;
}

} // namespace

// The order matters: pending writes finish first, then a leftover temporary file may take the
// place of the document, and only then is the document read.
void LocalNotifications::Load()
{
    BackgroundWrites::Wait(_path); // a schedule still being written is what is read
    // A save killed between its temporary file and the rename: a document that this load
    // would take is taken.
    Files::TakeNewerTemporary(_path, platform_detail::DocumentCap, [](std::string_view text) {
        // A trial run of the same reader with reporting off; the real load below logs the dropped
        // records, so they are not reported twice.
        auto doc = platform_detail::ParseDocument(text);
        if (!doc) return false;
        try {
            ReadSchedule(*doc, false);
            return true;
        } catch (const Damaged&) {
            return false;
        }
    }, Owner);
    auto doc = platform_detail::LoadDocument(_path, Owner, true, &_unreadable);
    // With nothing to read, the members keep their defaults: no channels, no notifications, ids
    // from 1 and no permission answer.
    if (!doc) return;
    try {
        // Read into a local first, so a document that turns out damaged halfway leaves the members
        // untouched.
        auto schedule = ReadSchedule(*doc, true);
        _nextId = schedule.nextId;
        _channels = std::move(schedule.channels);
        _scheduled = std::move(schedule.scheduled);
        _displayed = std::move(schedule.displayed);
        _permission = schedule.permission;
    } catch (const Damaged& e) {
        Files::KeepAside(_path, Owner, e.what());
    }
}

// Writes the complete state each time, not a difference. True means the write was handed over, not
// that it has succeeded; a failure shows up later in the callback.
bool LocalNotifications::Save()
{
    // Said once, at the load: the schedule lives in memory until the run ends.
    if (_unreadable) return false;
    json doc = {{"format", FormatVersion}, {"nextId", _nextId}};
    // Made arrays explicitly because a default json value is null, and an empty list saved as null
    // would be refused by JsonArrayField on the next load.
    json channels = json::array(), scheduled = json::array(), displayed = json::array();
    for (const auto& c : _channels) channels.push_back(ChannelToJson(c));
    for (const auto& p : _scheduled) scheduled.push_back(PostedToJson(p));
    for (const auto& p : _displayed) displayed.push_back(PostedToJson(p));
    doc["channels"] = std::move(channels);
    doc["scheduled"] = std::move(scheduled);
    doc["displayed"] = std::move(displayed);
    if (_permission) doc["permission"] = StatusName(*_permission);
    // Written without holding up the caller (the frame thread); a failure is logged.
    BackgroundWrites::Write(_path, platform_detail::Dump(doc), [path = _path](bool written) {
        // Works on its own copy of the path rather than on this, so it does not depend on the
        // service still existing when the write ends.
        if (!written) Log::Error(std::string(Owner) + ": could not write " + path.string());
    });
    return true;
}

// Adds a channel or replaces the one with the same id in place, keeping its position in the list.
void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel)
{
    if (channel.id.empty()) {
        Log::Error(std::string(Owner) + ": a channel needs an id");
        return;
    }
    auto it = std::find_if(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != _channels.end()) {
        // Registering an identical channel again, as an app may do at every start, causes no
        // write.
        if (*it == channel) return;
        *it = channel;
    } else {
        _channels.push_back(channel);
    }
    Save();
}

// Notifications already scheduled on the channel stay in the list; CanShow turns them down when
// they come due, unless the channel has been registered again by then.
void LocalNotifications::DeleteNotificationChannel(const std::string& channelId)
{
    auto before = _channels.size();
    std::erase_if(_channels, [&](const auto& c) { return c.id == channelId; });
    if (_channels.size() != before) Save();
}

// Returns the new id, or 0 when the channel is not registered. Neither the permission nor the fire
// time is checked here: a time already past makes the notification due at the next Poll.
int LocalNotifications::SendNotification(const Notification& notification, const std::string& channelId)
{
    if (std::none_of(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == channelId; })) {
        Log::Error(std::string(Owner) + ": no channel \"" + channelId + "\"; notification \"" + notification.title +
                   "\" not scheduled");
        return 0;
    }
    PostedNotification posted{_nextId++, channelId, notification};
    if (posted.notification.repeatInterval && posted.notification.repeatInterval->count() <= 0) {
        // A repeat of zero would fire on every frame for ever.
        Log::Warning(std::string(Owner) + ": notification " + std::to_string(posted.id) +
                     " has a repeat interval of " + std::to_string(posted.notification.repeatInterval->count()) +
                     " s; it is sent once");
        posted.notification.repeatInterval.reset();
    }
    // Logged before the move below, which may leave the strings of posted empty.
    Log::Info(std::string(Owner) + ": scheduled " + Describe(posted));
    _scheduled.push_back(std::move(posted));
    Save();
    return _scheduled.back().id;
}

// A repeating notification that has been shown sits in both lists under one id, so both are
// searched. Comparing the summed sizes avoids a write when the id was in neither.
void LocalNotifications::CancelNotification(int id)
{
    auto before = _scheduled.size() + _displayed.size();
    std::erase_if(_scheduled, [&](const auto& p) { return p.id == id; });
    std::erase_if(_displayed, [&](const auto& p) { return p.id == id; });
    if (_scheduled.size() + _displayed.size() != before) Save();
}

// Stops future showings, including the repeats, but leaves a copy already on display.
void LocalNotifications::CancelScheduledNotification(int id)
{
    if (std::erase_if(_scheduled, [&](const auto& p) { return p.id == id; })) Save();
}

// Removes only the copy on display; a repeating notification stays scheduled and appears again at
// its next fire time.
void LocalNotifications::CancelDisplayedNotification(int id)
{
    if (std::erase_if(_displayed, [&](const auto& p) { return p.id == id; })) Save();
}

void LocalNotifications::CancelAllScheduledNotifications()
{
    if (_scheduled.empty()) return;
    _scheduled.clear();
    Log::Info(std::string(Owner) + ": cancelled all scheduled notifications");
    Save();
}

void LocalNotifications::CancelAllDisplayedNotifications()
{
    if (_displayed.empty()) return;
    _displayed.clear();
    Save();
}

// The scheduled list is asked first, so a repeating notification that is also on display reports
// Scheduled. Unknown covers ids never issued, cancelled ones and those that came due but could not
// be shown.
NotificationStatus LocalNotifications::CheckScheduleStatus(int id) const
{
    if (std::any_of(_scheduled.begin(), _scheduled.end(), [&](const auto& p) { return p.id == id; }))
        return NotificationStatus::Scheduled;
    if (std::any_of(_displayed.begin(), _displayed.end(), [&](const auto& p) { return p.id == id; }))
        return NotificationStatus::Delivered;
    return NotificationStatus::Unknown;
}

// The returned request shares its state with _waiting, so the caller sees the result once Answer
// writes it. When the answer already stands, the status is filled in at once and nothing waits.
NotificationPermissionRequest LocalNotifications::RequestPermission()
{
    ++_requestCount;
    auto state = std::make_shared<NotificationPermissionRequest::State>();
    // An answer the user gave stands; only a first refusal may be asked again.
    if (_permission && *_permission != NotificationPermissionStatus::Denied) {
        state->status = *_permission;
        return NotificationPermissionRequest(state);
    }
    Log::Info(std::string(Owner) + ": asking for the permission to show notifications");
    _waiting.push_back(state);
    return NotificationPermissionRequest(state);
}

NotificationPermissionStatus LocalNotifications::PermissionStatus() const
{
    return _permission.value_or(NotificationPermissionStatus::RequestPending);
}

// Settles all waiting requests with one status, then remembers and saves it. Requests waiting
// together therefore count as a single refusal.
void LocalNotifications::Answer(NotificationPermissionStatus status)
{
    if (_waiting.empty()) return;
    // The first refusal finds no stored Denied and stays Denied; a second one finds it and becomes
    // NotificationsBlocked, which RequestPermission then returns without asking again.
    if (status == NotificationPermissionStatus::Denied && _permission == NotificationPermissionStatus::Denied)
        status = NotificationPermissionStatus::NotificationsBlocked;
    // The list is emptied before the statuses are set; the explicit clear is there because a
    // moved-from vector has no guaranteed content.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& w : waiting) w->status = status;
    _permission = status;
    Log::Info(std::string(Owner) + ": permission " + StatusName(status));
    Save();
}

void LocalNotifications::AnswerPermissionRequest(bool allowed)
{
    if (_waiting.empty()) {
        Log::Warning(std::string(Owner) + ": no permission request is waiting for an answer");
        return;
    }
    Answer(allowed ? NotificationPermissionStatus::Allowed : NotificationPermissionStatus::Denied);
}

// Fills why only when it returns false. A permission nobody has answered yet does not hold a
// notification back; only a refusal does.
bool LocalNotifications::CanShow(const PostedNotification& posted, std::string& why) const
{
    if (_permission == NotificationPermissionStatus::Denied ||
        _permission == NotificationPermissionStatus::NotificationsBlocked) {
        why = "notifications are not allowed";
        return false;
    }
    auto channel = std::find_if(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == posted.channelId; });
    if (channel == _channels.end()) {
        why = "its channel \"" + posted.channelId + "\" is gone";
        return false;
    }
    if (channel->importance == NotificationImportance::None) {
        why = "its channel \"" + posted.channelId + "\" is silenced";
        return false;
    }
    return true;
}

void LocalNotifications::Poll()
{
    // Permission comes first, so an answer settled in this frame already applies to the
    // notifications that come due in it.
    if (!_waiting.empty() && _prompt != NotificationPermissionPrompt::AskUser)
        Answer(_prompt == NotificationPermissionPrompt::GrantOnNextFrame ? NotificationPermissionStatus::Allowed
                                                                         : NotificationPermissionStatus::Denied);
    if (_scheduled.empty()) return;
    // Read once, so all notifications in this pass are compared with the same instant.
    const auto now = _clock();
    std::vector<PostedNotification> due;
    for (auto it = _scheduled.begin(); it != _scheduled.end();) {
        auto& n = it->notification;
        if (n.fireTime > now) {
            ++it;
            continue;
        }
        // Copied before the fire time moves on, so the shown copy carries the time it was due and
        // not that of the next repeat.
        due.push_back(*it);
        if (n.repeatInterval) {
            // Whole intervals past now at once: a long absence shows once, not once per missed repeat.
            const auto interval = duration_cast<system_clock::duration>(*n.repeatInterval);
            // With a fire time of 100 s, an interval of 60 s and now at 250 s, missed is 150 / 60
            // = 2 and the next time is 100 + 60 * 3 = 280 s, the first one after now. Exactly on
            // time, missed is 0 and one interval is added.
            const auto missed = (now - n.fireTime) / interval;
            n.fireTime += interval * (missed + 1);
            ++it;
        } else {
            // A notification without a repeat leaves the schedule here even if CanShow turns it
            // down below; it is not tried again.
            it = _scheduled.erase(it);
        }
    }
    if (due.empty()) return;
    std::vector<PostedNotification> shown;
    for (auto& posted : due) {
        std::string why;
        if (!CanShow(posted, why)) {
            Log::Info(std::string(Owner) + ": not shown " + Describe(posted) + ": " + why);
            continue;
        }
        // A repeat replaces its earlier showing and moves to the end, so the list does not grow
        // with every repeat.
        std::erase_if(_displayed, [&](const auto& p) { return p.id == posted.id; });
        _displayed.push_back(posted);
        shown.push_back(posted);
        Log::Info(std::string(Owner) + ": shown " + Describe(posted));
    }
    // Needed even when nothing was shown, because the schedule has changed by now.
    Save();
    // Raised last and from a local list: handlers find the final state, and one that sends or
    // cancels notifications does not disturb this loop.
    for (const auto& posted : shown) _shown.Raise(posted);
}

} // namespace engine
