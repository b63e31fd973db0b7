#include "engine/core/Files.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/testing/EngineTest.h"

#include <nlohmann/json.hpp>

using namespace engine;
using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

class LocalNotificationsTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Attach();
    }
    // The service of the current engine, driven by the test's clock.
    LocalNotifications& Attach()
    {
        auto& n = LocalNotifications::Instance();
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
        n.fireTime = now + after;
        n.repeatInterval = repeat;
        return n;
    }

    system_clock::time_point now = system_clock::time_point(seconds(1'700'000'000));
};

TEST_F(LocalNotificationsTest, ScheduledAndCancelledNotificationsSurviveARestart)
{
    N().RegisterNotificationChannel(Channel());
    int once = N().SendNotification(Reminder("first", 72h), "channel_id");
    int repeating = N().SendNotification(Reminder("later", 168h, seconds(96h)), "channel_id");
    int cancelled = N().SendNotification(Reminder("gone", 1h), "channel_id");
    ASSERT_GT(once, 0);
    N().CancelScheduledNotification(cancelled);
    const auto before = N().Scheduled();

    RestartEngine();
    Attach();
    EXPECT_EQ(N().Scheduled(), before);
    EXPECT_EQ(N().CheckScheduleStatus(cancelled), NotificationStatus::Unknown);
    EXPECT_EQ(N().CheckScheduleStatus(repeating), NotificationStatus::Scheduled);
    ASSERT_EQ(N().GetNotificationChannels().size(), 1u);
    EXPECT_EQ(N().GetNotificationChannels()[0], Channel());
    int next = N().SendNotification(Reminder("new", 1h), "channel_id");
    EXPECT_GT(next, cancelled) << "ids are never reused across a restart";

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
    const auto start = system_clock::time_point(seconds(1'700'000'000)) + 168h;
    EXPECT_EQ(N().Scheduled()[0].notification.fireTime, start + 96h * 4);
    EXPECT_GT(N().Scheduled()[0].notification.fireTime, now);

    N().CancelAllDisplayedNotifications();
    EXPECT_TRUE(N().Displayed().empty());
    EXPECT_EQ(N().CheckScheduleStatus(repeating), NotificationStatus::Scheduled);
    N().CancelNotification(repeating);
    EXPECT_EQ(N().CheckScheduleStatus(repeating), NotificationStatus::Unknown);
}

TEST_F(LocalNotificationsTest, NotificationsDueWhileTheAppWasAwayAreShownAtStart)
{
    N().RegisterNotificationChannel(Channel());
    int id = N().SendNotification(Reminder("first", 1h), "channel_id");
    RestartEngine();
    now += 2h;
    Attach();
    Step();
    ASSERT_EQ(N().Displayed().size(), 1u);
    EXPECT_EQ(N().Displayed()[0].id, id);
    RestartEngine();
    Attach();
    EXPECT_EQ(N().CheckScheduleStatus(id), NotificationStatus::Delivered) << "displayed ones are kept too";
}

TEST_F(LocalNotificationsTest, RefusedAndUnshownNotifications)
{
    EXPECT_EQ(N().SendNotification(Reminder("no channel", 1h), "missing"), 0);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "no channel \"missing\""));

    N().RegisterNotificationChannel(Channel());
    int zeroRepeat = N().SendNotification(Reminder("zero", 1h, 0s), "channel_id");
    ASSERT_GT(zeroRepeat, 0);
    EXPECT_FALSE(N().Scheduled().back().notification.repeatInterval) << "a zero repeat is sent once";

    auto silent = Channel();
    silent.id = "silent";
    silent.importance = NotificationImportance::None;
    N().RegisterNotificationChannel(silent);
    N().SendNotification(Reminder("silenced", 1h), "silent");
    int orphan = N().SendNotification(Reminder("orphan", 1h), "silent");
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
    auto granted = N().RequestPermission();
    EXPECT_TRUE(granted.IsPending()) << "answered a frame later, as a prompt would be";
    Step();
    EXPECT_EQ(granted.Status(), NotificationPermissionStatus::Allowed);
    EXPECT_EQ(N().RequestPermission().Status(), NotificationPermissionStatus::Allowed) << "asked once";

    RestartEngine();
    Attach();
    EXPECT_EQ(N().PermissionStatus(), NotificationPermissionStatus::Allowed) << "the answer is kept";
}

TEST_F(LocalNotificationsTest, AUserWhoRefusesTwiceBlocksAndNothingIsShown)
{
    N().SetPermissionPrompt(NotificationPermissionPrompt::AskUser);
    auto first = N().RequestPermission();
    Step(5);
    EXPECT_TRUE(first.IsPending());
    N().AnswerPermissionRequest(false);
    EXPECT_EQ(first.Status(), NotificationPermissionStatus::Denied);

    auto second = N().RequestPermission();
    EXPECT_TRUE(second.IsPending()) << "a first refusal may be asked again";
    N().AnswerPermissionRequest(false);
    EXPECT_EQ(second.Status(), NotificationPermissionStatus::NotificationsBlocked);
    EXPECT_EQ(N().RequestPermission().Status(), NotificationPermissionStatus::NotificationsBlocked);
    EXPECT_EQ(N().PermissionRequestCount(), 3);

    N().RegisterNotificationChannel(Channel());
    N().SendNotification(Reminder("hidden", 1h), "channel_id");
    now += 1h;
    Step();
    EXPECT_TRUE(N().Displayed().empty());
    EXPECT_TRUE(log->Contains("notifications are not allowed"));
}

TEST_F(LocalNotificationsTest, ADamagedScheduleFileIsLoggedKeptAsideAndTreatedAsEmpty)
{
    const auto path = dataDir / LocalNotifications::FileName;
    const std::vector<std::string> damaged = {
        "{not json",
        "[1, 2]",
        R"({"format": 2, "nextId": 1, "channels": [], "scheduled": [], "displayed": []})",
        R"({"format": 1, "nextId": 1, "channels": [], "scheduled": [{"id": "x"}], "displayed": []})",
        R"({"format": 1, "nextId": 1, "channels": {}, "scheduled": [], "displayed": []})",
        R"({"format": 1, "nextId": 1, "channels": [], "scheduled": [], "displayed": [], "permission": "Maybe"})",
    };
    int n = 0;
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        ++n;
        RestartEngine();
        ASSERT_TRUE(Files::WriteAtomic(path, text));
        log->Clear();
        Attach();
        EXPECT_TRUE(N().Scheduled().empty());
        EXPECT_TRUE(N().GetNotificationChannels().empty());
        EXPECT_TRUE(log->Contains(LogLevel::Error, "LocalNotifications: damaged file"));
        auto aside = path;
        aside += ".damaged-" + std::to_string(n);
        EXPECT_EQ(Files::Read(aside), text);
        EXPECT_FALSE(std::filesystem::exists(path));

        N().RegisterNotificationChannel(Channel());
        EXPECT_GT(N().SendNotification(Reminder("fresh", 1h), "channel_id"), 0);
        EXPECT_EQ(Files::Read(aside), text) << "a later write leaves the damaged copy alone";
    }
}

TEST_F(LocalNotificationsTest, TextsThatAreNotUtf8DoNotBreakTheFile)
{
    N().RegisterNotificationChannel(Channel());
    EXPECT_GT(N().SendNotification(Reminder("bad \xff byte", 1h), "channel_id"), 0);
    RestartEngine();
    Attach();
    ASSERT_EQ(N().Scheduled().size(), 1u);
    EXPECT_FALSE(log->Contains(LogLevel::Error, "damaged"));
}

} // namespace
