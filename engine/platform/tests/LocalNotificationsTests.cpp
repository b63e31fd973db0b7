/*
 * Tests a notification service that keeps channels, schedule, displayed notifications and the
 * permission answer in one JSON file, and that takes its time from a clock the tests move by hand.
 * A test sends notifications, moves `now` and calls Step(), at which the service shows what is
 * due. RestartEngine() ends the current service and Attach() brings up the next, which reads the
 * file and needs the clock set again. Later tests put damaged, unreadable, foreign or half-saved
 * files in place between those two calls, then check what is loaded, logged and set aside. Saves
 * may run in the background, so tests that look at the file wait for them first.
 */
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/testing/CutOffTemporaries.h"
#include "engine/testing/EngineTest.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <utility>

using namespace engine;
using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

class LocalNotificationsTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        // The service belongs to the current engine, so the base has to set that up before
        // Attach() asks for it.
        EngineTest::SetUp();
        Attach();
    }
    // The service of the current engine, driven by the test's clock.
    LocalNotifications& Attach()
    {
        auto& n = LocalNotifications::Instance();
        // The clock reads the fixture's member at each call, so moving `now` moves the service's
        // time at once. A restart makes a new service without this clock, hence Attach() after
        // each one.
        n.SetClock([this] { return now; });
        return n;
    }
    LocalNotifications& N() { return LocalNotifications::Instance(); }

    static NotificationChannel Channel()
    {
        NotificationChannel c;
        c.id = "channel_id";
        c.name = "Default Channel";
        c.description = "Generic notifications";
        return c;
    }
    Notification Reminder(std::string text, system_clock::duration after,
                          std::optional<seconds> repeat = std::nullopt) const
    {
        Notification n;
        n.title = "Velmora";
        n.text = std::move(text);
        n.smallIcon = "icon_grey";
        n.largeIcon = "icon_large";
        // Fixed when the reminder is built: moving `now` later brings the notification closer and
        // does not shift it.
        n.fireTime = now + after;
        n.repeatInterval = repeat;
        return n;
    }

    // Whole seconds, so fire times pass through the file's milliseconds without rounding and can
    // be compared exactly after a restart.
    system_clock::time_point now = system_clock::time_point(seconds(1'700'000'000));
};

TEST_F(LocalNotificationsTest, ScheduledAndCancelledNotificationsSurviveARestart)
{
    // The channel has to be there before anything is sent to it; otherwise SendNotification()
    // answers 0 and schedules nothing.
    N().RegisterNotificationChannel(Channel());
    int once = N().SendNotification(Reminder("first", 72h), "channel_id");
    int repeating = N().SendNotification(Reminder("later", 168h, seconds(96h)), "channel_id");
    // Sent last, so it holds the highest id given out. Taking the next id from the surviving
    // records would hand out this one again after the restart; the file therefore carries its own
    // "nextId".
    int cancelled = N().SendNotification(Reminder("gone", 1h), "channel_id");
    ASSERT_GT(once, 0);
    N().CancelScheduledNotification(cancelled);
    const auto before = N().Scheduled();

    // Nothing is saved by hand before the restart, so whatever comes back was written by the
    // service itself.
    RestartEngine();
    Attach();
    EXPECT_EQ(N().Scheduled(), before);
    EXPECT_EQ(N().CheckScheduleStatus(cancelled), NotificationStatus::Unknown);
    EXPECT_EQ(N().CheckScheduleStatus(repeating), NotificationStatus::Scheduled);
    ASSERT_EQ(N().GetNotificationChannels().size(), 1u);
    EXPECT_EQ(N().GetNotificationChannels()[0], Channel());
    int next = N().SendNotification(Reminder("new", 1h), "channel_id");
    EXPECT_GT(next, cancelled) << "ids are never reused across a restart";

    // The restart after this shows that the emptied schedule is written too, and the old entries
    // do not come back.
    N().CancelAllScheduledNotifications();
    RestartEngine();
    Attach();
    EXPECT_TRUE(N().Scheduled().empty());
}

TEST_F(LocalNotificationsTest, DueNotificationsAreDisplayedAndRepeatsMoveOn)
{
    N().RegisterNotificationChannel(Channel());
    int once = N().SendNotification(Reminder("first", 72h), "channel_id");
    int repeating = N().SendNotification(Reminder("later", 168h, seconds(96h)), "channel_id");
    std::vector<int> shown;
    N().OnNotificationShown() += [&](const PostedNotification& p) { shown.push_back(p.id); };

    // One second short of the fire time and then exactly on it: a notification is due once its
    // time is reached, not only when it has passed.
    now += 72h - 1s;
    Step();
    EXPECT_TRUE(N().Displayed().empty());
    now += 1s;
    Step();
    EXPECT_EQ(shown, std::vector<int>{once});
    EXPECT_EQ(N().CheckScheduleStatus(once), NotificationStatus::Delivered);
    EXPECT_TRUE(log->Contains("LocalNotifications: shown"));

    // Away until the third repeat: shown once, the next time on the grid after now.
    now += 96h + 96h * 3;
    Step();
    EXPECT_EQ(shown, (std::vector<int>{once, repeating}));
    ASSERT_EQ(N().Scheduled().size(), 1u);
    // Built from the literal start, because `now` has moved since the reminder was sent.
    const auto start = system_clock::time_point(seconds(1'700'000'000)) + 168h;
    EXPECT_EQ(N().Scheduled()[0].notification.fireTime, start + 96h * 4);
    // Strictly later: 456 h lies on the grid itself, and a next time equal to `now` would be due
    // again at the next step.
    EXPECT_GT(N().Scheduled()[0].notification.fireTime, now);

    N().CancelAllDisplayedNotifications();
    EXPECT_TRUE(N().Displayed().empty());
    // Clearing what is displayed leaves the schedule alone. CancelNotification() afterwards takes
    // the repeat out of the schedule as well.
    EXPECT_EQ(N().CheckScheduleStatus(repeating), NotificationStatus::Scheduled);
    N().CancelNotification(repeating);
    EXPECT_EQ(N().CheckScheduleStatus(repeating), NotificationStatus::Unknown);
}

TEST_F(LocalNotificationsTest, NotificationsDueWhileTheAppWasAwayAreShownAtStart)
{
    N().RegisterNotificationChannel(Channel());
    int id = N().SendNotification(Reminder("first", 1h), "channel_id");
    RestartEngine();
    // The clock moves while no service is attached, so the new one finds a fire time from the file
    // that is already an hour past.
    now += 2h;
    Attach();
    Step();
    ASSERT_EQ(N().Displayed().size(), 1u);
    EXPECT_EQ(N().Displayed()[0].id, id);
    // A second restart with the clock unmoved: the Delivered status can now only come from the
    // displayed list in the file.
    RestartEngine();
    Attach();
    EXPECT_EQ(N().CheckScheduleStatus(id), NotificationStatus::Delivered) << "displayed ones are kept too";
}

TEST_F(LocalNotificationsTest, RefusedAndUnshownNotifications)
{
    // 0 stands for a refused notification, so real ids are above it.
    EXPECT_EQ(N().SendNotification(Reminder("no channel", 1h), "missing"), 0);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "no channel \"missing\""));

    N().RegisterNotificationChannel(Channel());
    // Adding a zero interval never gets past `now`, so the repeat is dropped when the notification
    // is sent and the notification itself still goes out.
    int zeroRepeat = N().SendNotification(Reminder("zero", 1h, 0s), "channel_id");
    ASSERT_GT(zeroRepeat, 0);
    EXPECT_FALSE(N().Scheduled().back().notification.repeatInterval) << "a zero repeat is sent once";

    auto silent = Channel();
    silent.id = "silent";
    silent.importance = NotificationImportance::None;
    N().RegisterNotificationChannel(silent);
    N().SendNotification(Reminder("silenced", 1h), "silent");
    int orphan = N().SendNotification(Reminder("orphan", 1h), "silent");
    // Deleted before either of its two notifications is due. When their time comes they leave the
    // schedule without being displayed, so `zeroRepeat` is the only one to show.
    N().DeleteNotificationChannel("silent");
    (void)orphan;
    now += 2h;
    Step();
    ASSERT_EQ(N().Displayed().size(), 1u);
    EXPECT_EQ(N().Displayed()[0].id, zeroRepeat);
    EXPECT_TRUE(N().Scheduled().empty());
    EXPECT_TRUE(log->Contains("is gone"));
}

TEST_F(LocalNotificationsTest, PermissionRequestsAndTheirStatus)
{
    EXPECT_EQ(N().PermissionStatus(), NotificationPermissionStatus::RequestPending);
    // Without a prompt set, the request answers itself with Allowed at the next frame.
    auto granted = N().RequestPermission();
    EXPECT_TRUE(granted.IsPending()) << "answered a frame later, as a prompt would be";
    Step();
    EXPECT_EQ(granted.Status(), NotificationPermissionStatus::Allowed);
    // With the answer already known, the new request carries its status at once and needs no step.
    EXPECT_EQ(N().RequestPermission().Status(), NotificationPermissionStatus::Allowed) << "asked once";

    RestartEngine();
    Attach();
    EXPECT_EQ(N().PermissionStatus(), NotificationPermissionStatus::Allowed) << "the answer is kept";
}

TEST_F(LocalNotificationsTest, AUserWhoRefusesTwiceBlocksAndNothingIsShown)
{
    // Under AskUser no frame answers for the user, so the request stays pending until
    // AnswerPermissionRequest() is called.
    N().SetPermissionPrompt(NotificationPermissionPrompt::AskUser);
    auto first = N().RequestPermission();
    Step(5);
    EXPECT_TRUE(first.IsPending());
    N().AnswerPermissionRequest(false);
    EXPECT_EQ(first.Status(), NotificationPermissionStatus::Denied);

    auto second = N().RequestPermission();
    EXPECT_TRUE(second.IsPending()) << "a first refusal may be asked again";
    N().AnswerPermissionRequest(false);
    // The first refusal gives Denied and leaves the question open; the second blocks for good, and
    // the next request is settled without an answer.
    EXPECT_EQ(second.Status(), NotificationPermissionStatus::NotificationsBlocked);
    EXPECT_EQ(N().RequestPermission().Status(), NotificationPermissionStatus::NotificationsBlocked);
    // Counts each call of RequestPermission(), the third one included, though nobody was asked
    // then.
    EXPECT_EQ(N().PermissionRequestCount(), 3);

    N().RegisterNotificationChannel(Channel());
    N().SendNotification(Reminder("hidden", 1h), "channel_id");
    // Exactly the fire time, at which an allowed notification would have been displayed.
    now += 1h;
    Step();
    EXPECT_TRUE(N().Displayed().empty());
    EXPECT_TRUE(log->Contains("notifications are not allowed"));
}

TEST_F(LocalNotificationsTest, ADamagedScheduleFileIsLoggedKeptAsideAndTreatedAsEmpty)
{
    const auto path = dataDir / LocalNotifications::FileName;
    // In turn: no JSON, JSON that is no object, an unknown format number, a field of the wrong
    // type and an unknown permission word. One of these makes the whole file count as damaged,
    // whereas a bad record inside a sound file costs just that record.
    const std::vector<std::string> damaged = {
        "{not json",
        "[1, 2]",
        R"({"format": 2, "nextId": 1, "channels": [], "scheduled": [], "displayed": []})",
        R"({"format": 1, "nextId": 1, "channels": {}, "scheduled": [], "displayed": []})",
        R"({"format": 1, "nextId": 1, "channels": [], "scheduled": [], "displayed": [], "permission": "Maybe"})",
    };
    int n = 0;
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        // The copies of earlier passes stay in the folder, so the suffix rises with each pass,
        // from .damaged-1 to .damaged-5.
        ++n;
        RestartEngine();
        // Planted after the restart and before Attach(), so the file is there when the next
        // service loads.
        ASSERT_TRUE(Files::WriteAtomic(path, text));
        log->Clear();
        Attach();
        EXPECT_TRUE(N().Scheduled().empty());
        EXPECT_TRUE(N().GetNotificationChannels().empty());
        EXPECT_TRUE(log->Contains(LogLevel::Error, "LocalNotifications: damaged file"));
        auto aside = path;
        aside += ".damaged-" + std::to_string(n);
        EXPECT_EQ(Files::Read(aside), text);
        // The damaged file is moved, not copied, and loading alone writes no new one in its place.
        EXPECT_FALSE(std::filesystem::exists(path));

        N().RegisterNotificationChannel(Channel());
        EXPECT_GT(N().SendNotification(Reminder("fresh", 1h), "channel_id"), 0);
        EXPECT_EQ(Files::Read(aside), text) << "a later write leaves the damaged copy alone";
    }
}

TEST_F(LocalNotificationsTest, RecordsWithNumbersOutOfRangeAreDroppedAndTheRestKept)
{
    const auto path = dataDir / LocalNotifications::FileName;
    // Numbers are passed as text, so that values like 1e300 reach the file just as written. An
    // empty `repeat` leaves the field out, which makes a notification without repeats.
    auto record = [](const std::string& id, const std::string& fire, const std::string& repeat) {
        std::string r = R"({"id": )" + id + R"(, "channel": "channel_id", "title": "t", "text": "x", "smallIcon": "",
                             "largeIcon": "", "fireTimeMs": )" + fire + R"(, "intentData": "", "group": "")";
        if (!repeat.empty()) r += R"(, "repeatSeconds": )" + repeat;
        return r + "}";
    };
    const std::string good = record("7", "4102444800000", "86400"); // 2100-01-01, daily
    const std::string channel = R"({"id": "channel_id", "name": "n", "description": "d", "importance": 3, "group": "",
        "canBypassDnd": false, "canShowBadge": true, "enableLights": false, "enableVibration": false,
        "vibrationPattern": [], "lockScreenVisibility": 0})";
    std::string badChannel = channel;
    // The counts are the lengths of the replaced texts: 10 for channel_id, 15 for "importance": 3
    // with its quotes. A new id keeps the bad channel from being a mere duplicate of the good one.
    badChannel.replace(badChannel.find("channel_id"), 10, "c2");
    badChannel.replace(badChannel.find("\"importance\": 3"), 15, "\"importance\": 1e300");
    struct Case {
        const char* name;
        std::string bad;
        std::string why;
    };
    // Some values fit their integer type and are still refused. An id of 2147483647 leaves no int
    // for the one after it, and 9223372036854775807 milliseconds or 2^62 seconds overflow once
    // turned into the finer ticks of the system clock.
    const Case cases[] = {
        {"id as text", record(R"("x")", "0", ""), "bad id"},
        {"id at the int limit", record("2147483647", "0", ""), "bad id"},
        {"id as 1e300", record("1e300", "0", ""), "bad id"},
        {"id past 64 bits", record("18446744073709551615", "0", ""), "bad id"},
        {"negative id", record("-3", "0", ""), "bad id"},
        {"fire time 1e300", record("8", "1e300", ""), "bad fireTimeMs"},
        {"fire time at the int64 limit", record("8", "9223372036854775807", ""), "bad fireTimeMs"},
        {"negative fire time", record("8", "-5", ""), "bad fireTimeMs"},
        {"repeat 1e300", record("8", "0", "1e300"), "bad repeatSeconds"},
        {"repeat of 2^62 seconds", record("8", "0", "4611686018427387904"), "bad repeatSeconds"},
        {"repeat of zero", record("8", "0", "0"), "bad repeatSeconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        // The bad channel follows a good one and the bad record stands before a good one, so
        // loading has to go on past both. "nextId" is out of range as well.
        ASSERT_TRUE(Files::WriteAtomic(path, R"({"format": 1, "nextId": 1e300, "channels": [)" + channel +
                                                 ", " + badChannel + R"(], "scheduled": [)" + c.bad + ", " +
                                                 good + R"(], "displayed": []})"));
        log->Clear();
        Attach();
        ASSERT_EQ(N().Scheduled().size(), 1u);
        EXPECT_EQ(N().Scheduled()[0].id, 7);
        ASSERT_TRUE(N().Scheduled()[0].notification.repeatInterval.has_value());
        EXPECT_EQ(N().Scheduled()[0].notification.repeatInterval->count(), 86400);
        EXPECT_EQ(N().GetNotificationChannels().size(), 1u);
        EXPECT_TRUE(log->Contains(LogLevel::Warning, "LocalNotifications: dropped a damaged scheduled record (" + c.why + ")"));
        EXPECT_TRUE(log->Contains(LogLevel::Warning, "LocalNotifications: dropped a damaged channel record (bad importance)"));
        EXPECT_FALSE(log->Contains(LogLevel::Error, "damaged file"));
        // Ids go on after the kept ones.
        EXPECT_EQ(N().SendNotification(Reminder("next", 1h), "channel_id"), 8);
    }
}

TEST_F(LocalNotificationsTest, AFileThatCannotBeReadIsReportedAndLeftAlone)
{
    // Tests may run as root, for whom no permission bit stops a read: the open is refused as
    // the system refuses it for a file of another user.
    const auto path = dataDir / LocalNotifications::FileName;
    RestartEngine();
    const std::string kept = R"({"format": 1, "nextId": 3, "channels": [], "scheduled": [], "displayed": []})";
    ASSERT_TRUE(Files::WriteAtomic(path, kept));
    auto ops = Files::SystemOperations();
    // The real function is copied into the lambda before ops.open is overwritten, so the last line
    // calls the system and not this lambda again.
    ops.open = [real = ops.open, path](const Files::At& file, int flags, mode_t mode) {
        // O_RDONLY is 0 and cannot be tested as a bit, so the access mode is masked out and
        // compared. Opens for writing pass through, so a wrongful save would go ahead and show up
        // in the contents below.
        if (path == file.path && (flags & O_ACCMODE) == O_RDONLY) {
            errno = EACCES;
            return -1;
        }
        return real(file, flags, mode);
    };
    // Held in an optional so that the refusal can be ended partway through the test.
    std::optional<Files::ScopedOperations> denied(std::in_place, ops);
    log->Clear();
    Attach();
    EXPECT_TRUE(log->Contains(LogLevel::Error, "LocalNotifications: cannot read " + path.string() + "; it is left as it is"));
    EXPECT_FALSE(log->Contains(LogLevel::Error, "damaged file"));
    N().RegisterNotificationChannel(Channel());
    EXPECT_EQ(N().GetNotificationChannels().size(), 1u) << "kept in memory";
    EXPECT_EQ(log->Count(path.string()), 1) << "and not said again at each change";
    // A save still under way could change the file after the comparison and go unnoticed.
    engine::BackgroundWrites::WaitAll();
    denied.reset(); // the check's own read is not refused
    // The new channel is in memory only. The service never saw what the file holds, so it neither
    // writes over it nor moves it aside.
    EXPECT_EQ(Files::Read(path), kept);
    auto aside = path;
    aside += ".damaged-1";
    EXPECT_FALSE(std::filesystem::exists(aside));
}

TEST_F(LocalNotificationsTest, TextsThatAreNotUtf8DoNotBreakTheFile)
{
    N().RegisterNotificationChannel(Channel());
    // The byte 0xff occurs in no valid UTF-8 text, and nlohmann's dump() throws on it under its
    // default settings, so saving has to allow for it. The test asks that the record comes back,
    // not what becomes of the byte.
    EXPECT_GT(N().SendNotification(Reminder("bad \xff byte", 1h), "channel_id"), 0);
    RestartEngine();
    Attach();
    ASSERT_EQ(N().Scheduled().size(), 1u);
    EXPECT_FALSE(log->Contains(LogLevel::Error, "damaged"));
}

// Something that is no schedule file in its place (a pipe, a device, a file over the cap) is
// refused and kept aside like a damaged file, and the next change writes the schedule anew: the
// service does not take it for a file it could not read and stop writing for good.
TEST_F(LocalNotificationsTest, APipeDeviceOrOversizedFileInTheSchedulesPlaceIsKeptAsideAndWrittenOver)
{
    const auto path = dataDir / LocalNotifications::FileName;
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a device",
         [&] {
             // Making a device node takes privileges the test may lack; a link to /dev/null then
             // serves as the device.
             if (::mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 3)) != 0) std::filesystem::create_symlink("/dev/null", path);
         }},
        {"a schedule over the cap",
         [&] {
             const std::string doc = R"({"format": 1, "nextId": 1, "channels": [], "scheduled": [], "displayed": []})";
             // A valid schedule followed by as many spaces as the cap allows bytes. It would
             // parse, so its size is the one reason to refuse it.
             ASSERT_TRUE(Files::WriteAtomic(path, doc + std::string(platform_detail::DocumentCap, ' ')));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        // Emptying the folder also removes the copy kept by the pass before, so the suffix is
        // .damaged-1 each time.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        c.make();
        log->Clear();
        Attach();
        EXPECT_TRUE(log->Contains(LogLevel::Error, "LocalNotifications: damaged file " + path.string()));
        auto aside = path;
        aside += ".damaged-1";
        // Looks at the name itself and does not follow it, so a link that was moved aside counts
        // as what it is.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside))) << "kept aside";
        N().RegisterNotificationChannel(Channel());
        EXPECT_GT(N().SendNotification(Reminder("fresh", 1h), "channel_id"), 0);
        // The file is read just below, and the save of the new notification may still be running.
        engine::BackgroundWrites::WaitAll();
        EXPECT_FALSE(log->Contains(LogLevel::Error, "it is not replaced"));
        EXPECT_NE(Files::Read(path).value_or("").find("fresh"), std::string::npos) << "the schedule is written again";
    }
}

// A save cut off between its temporary and the rename: the next start takes the temporary only
// when it reads it as it reads its schedule (within the cap, a whole schedule); any other is set
// aside and the schedule that was there stays.
TEST_F(LocalNotificationsTest, ACutOffSaveReplacesTheScheduleOnlyWhenItIsOneTheServiceWouldLoad)
{
    const auto path = dataDir / LocalNotifications::FileName;
    N().RegisterNotificationChannel(Channel());
    ASSERT_GT(N().SendNotification(Reminder("kept", 1h), "channel_id"), 0);
    // Waiting after each send makes `kept` the file with one notification and `newer` the file
    // with both.
    engine::BackgroundWrites::WaitAll();
    const std::string kept = Files::Read(path).value_or("");
    ASSERT_GT(N().SendNotification(Reminder("newer", 2h), "channel_id"), 0);
    engine::BackgroundWrites::WaitAll();
    const std::string newer = Files::Read(path).value_or("");
    auto cases = test::CutOffTemporaries(newer, platform_detail::DocumentCap);
    // JSON, but no schedule: the service would keep it aside once it stood in the file's place.
    for (const auto& [name, json] : {std::pair{"JSON that is no schedule", "[1, 2]"},
                                     std::pair{"a JSON object that is no schedule", "{\"format\": 99}"}}) {
        // A lambda could not capture a structured binding before C++20, and the string of its own
        // is still there when the case is run later.
        const std::string text = json;
        cases.push_back({name, [text](const std::filesystem::path& p) { Files::WriteDurably(p, text); }, false});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        ASSERT_TRUE(Files::WriteAtomic(path, kept));
        // This leaves the folder as a save killed before its rename would: the old schedule in
        // place and the newer one beside it. It has to be there before Attach(), which decides
        // between the two.
        test::LeaveCutOffTemporary(c, path);
        log->Clear();
        Attach();
        std::vector<std::string> texts;
        for (const auto& p : N().Scheduled()) texts.push_back(p.notification.text);
        // The newer file holds both reminders, so two texts mean that the temporary was taken and
        // one that the old schedule stayed.
        const std::vector<std::string> expected = c.taken ? std::vector<std::string>{"kept", "newer"}
                                                          : std::vector<std::string>{"kept"};
        EXPECT_EQ(texts, expected);
        // Gone in either case, renamed into the schedule's place or set aside under a new name.
        EXPECT_FALSE(std::filesystem::exists(test::DeadWritersTemporary(path)));
        EXPECT_EQ(std::filesystem::exists(test::DeadWritersTemporary(path).string() + ".damaged-1"), !c.taken) << "set aside";
        EXPECT_EQ(log->Contains(LogLevel::Warning, "LocalNotifications: set aside notifications.json.tmp4194304-0"), !c.taken);
    }
}

} // namespace
