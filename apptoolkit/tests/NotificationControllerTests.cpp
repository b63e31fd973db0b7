/*
 * Checks how the controller turns pauses, resumes and quits of the app into scheduled local
 * notifications. Tests start a controller, simulate the app event and read the schedule back from
 * the LocalNotifications singleton, where entry 0 is the one-time reminder and entry 1 the
 * repeating one. Time comes from a clock the fixture controls, so fire times can be compared
 * exactly. Localized texts, channel registration and the stored permission mark are covered as
 * well.
 */
#include "apptoolkit/notifications/NotificationController.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Localization.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"

using KernUtils::NotificationController;
using namespace std::chrono;

namespace toolkit_test {
namespace {

class NotificationControllerTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The lambda reads the field at each call, so a test moves time simply by changing now.
        notifications().SetClock([this] { return now; });
    }
    NotificationController* MakeController()
    {
        auto* object = engine::SceneObject::Create("[Notification Controller]");
        auto* controller = object->AddComponent<NotificationController>();
        // One frame lets the controller start before a test sends it any app event.
        Step(1);
        return controller;
    }
    static engine::LocalNotifications& notifications() { return engine::LocalNotifications::Instance(); }

    // A fixed instant, so expectations such as now + days(3) do not depend on when the test runs.
    system_clock::time_point now = system_clock::time_point(seconds(1'700'000'000));
};

TEST_F(NotificationControllerTest, PauseSchedulesTheTwoRemindersAtThreeAndSevenDays)
{
    auto* controller = MakeController();
    // Set after the controller has started and still used, because the title is looked up when the
    // schedule is made.
    controller->lingraAppTitleKey = "app_title";
    engine::Localization::Instance().AddTable("English", "en", {{"app_title", "Pello Mi"}});
    engine::Application::SimulatePause(true);

    const auto& scheduled = notifications().Scheduled();
    // Fatal, since the references below index both entries.
    ASSERT_EQ(scheduled.size(), 2u);
    const auto& first = scheduled[0];
    const auto& later = scheduled[1];
    EXPECT_EQ(first.channelId, "channel_id");
    EXPECT_EQ(first.notification.fireTime, now + days(3));
    EXPECT_FALSE(first.notification.repeatInterval.has_value());
    EXPECT_EQ(first.notification.text, "The adventures of Pello Mi and his friends are waiting for you.");
    EXPECT_EQ(first.notification.title, "Pello Mi");
    EXPECT_EQ(first.notification.smallIcon, "icon_grey");
    EXPECT_EQ(first.notification.largeIcon, "icon_large");
    // The second reminder adds its own interval to the first one's: 3 + 4 = 7 days. After that it
    // repeats every 4 days, its own interval alone.
    EXPECT_EQ(later.notification.fireTime, now + days(7));
    ASSERT_TRUE(later.notification.repeatInterval.has_value());
    EXPECT_EQ(*later.notification.repeatInterval, days(4));
    EXPECT_EQ(later.notification.text, "Pello Mi and his friends are waiting for you");
}

TEST_F(NotificationControllerTest, ResumeCancelsAndTheNextPauseCountsFromItsOwnTime)
{
    MakeController();
    engine::Application::SimulatePause(true);
    engine::Application::SimulatePause(false);
    EXPECT_TRUE(notifications().Scheduled().empty());
    // Moving the clock between the pauses tells a fresh computation from a reused one: times kept
    // from the first pause would be five hours too early.
    now += hours(5);
    engine::Application::SimulatePause(true);
    ASSERT_EQ(notifications().Scheduled().size(), 2u);
    EXPECT_EQ(notifications().Scheduled()[0].notification.fireTime, now + days(3));
    EXPECT_EQ(notifications().Scheduled()[1].notification.fireTime, now + days(7));
}

TEST_F(NotificationControllerTest, IntervalsAddFieldByField)
{
    auto* controller = MakeController();
    // The fields are days, hours, minutes and seconds, so these are 1 h 30 min and 1 day 2 h 45
    // min 10 s.
    controller->Settings({0, 1, 30, 0}, {1, 2, 45, 10}, "a", "b");
    engine::Application::SimulatePause(true);
    const auto& scheduled = notifications().Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].notification.fireTime, now + minutes(90));
    // The sum is taken per field: 0+1 days, 1+2 hours, 30+45 minutes, 0+10 seconds. The 75 minutes
    // need no carry, as durations simply add up to 1 day 4 h 15 min 10 s.
    EXPECT_EQ(scheduled[1].notification.fireTime, now + days(1) + hours(3) + minutes(75) + seconds(10));
    EXPECT_EQ(*scheduled[1].notification.repeatInterval, days(1) + hours(2) + minutes(45) + seconds(10));
    EXPECT_EQ(controller->firstNotificationMessage, "a");
    EXPECT_EQ(scheduled[0].notification.text, "The adventures of Pello Mi and his friends are waiting for you.")
        << "the messages given are not what is sent";
    EXPECT_EQ(scheduled[0].notification.title, "") << "no title key, no title";
}

TEST_F(NotificationControllerTest, TextsFollowTheCurrentLanguageWithEnglishAsFallback)
{
    auto* controller = MakeController();
    // Language names match whatever their case. A language that is not listed gets the English
    // text, while one listed with an empty text returns that empty text, so a caller has to handle
    // the empty string itself.
    struct Case {
        const char* language;
        const char* instant;
    } cases[] = {
        {"FRENCH", "Pello\u00A0Mi vous invite à jouer avec lui\u00A0!"},
        {"polish", ""}, // listed but empty: the schedule falls back to English (below)
        {"Malayalam", "Pello Mi mengajak anda untuk bermain dengannya!"},
        {"Klingon", "The adventures of Pello Mi and his friends are waiting for you."},
        {"chinese-simplified", "Pello Mi邀请你和他一起玩！"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(controller->GetLocalizedText("instant-message", c.language), c.instant) << c.language;
    }
    EXPECT_EQ(controller->GetLocalizedText("later-message", "english"), "Pello Mi and his friends are waiting for you");
    // German is a listed language, but the key exists nowhere, so even the fallback ends in an
    // empty string rather than an error.
    EXPECT_EQ(controller->GetLocalizedText("no-such-text", "german"), "") << "English has no such text either";
    // Pins the number of languages, so an entry lost or merged while editing the table shows up
    // here.
    EXPECT_EQ(controller->textsByLanguage.size(), 40u);

    // An empty table sends the English texts; a filled one its own.
    engine::Localization::Instance().AddTable("Polish", "pl", {});
    engine::Localization::Instance().AddTable("German", "de", {});
    engine::Localization::Instance().SetCurrentLanguage("Polish");
    engine::Application::SimulatePause(true);
    EXPECT_EQ(notifications().Scheduled()[1].notification.text, "Pello Mi and his friends are waiting for you");
    engine::Localization::Instance().SetCurrentLanguage("German");
    // There is no resume between this pause and the last, so the old entries must be removed by
    // the scheduling itself; otherwise there would be four.
    engine::Application::SimulatePause(true);
    ASSERT_EQ(notifications().Scheduled().size(), 2u) << "every pause replaces the schedule";
    EXPECT_EQ(notifications().Scheduled()[0].notification.text, "Pello Mi möchte mit dir spielen!");
    EXPECT_EQ(notifications().Scheduled()[1].notification.text, "Pello Mi ist gelangweilt. Besuche ihn!");
}

TEST_F(NotificationControllerTest, StartRegistersTheChannelAndAsksForThePermissionOnce)
{
    auto* controller = MakeController();
    // The object is moved out of its scene, so loading another scene does not destroy it and the
    // app events keep reaching it.
    EXPECT_EQ(controller->GetSceneObject()->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    auto channels = notifications().GetNotificationChannels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].id, "channel_id");
    EXPECT_EQ(channels[0].name, "Default Channel");
    EXPECT_EQ(channels[0].description, "Generic notifications");
    EXPECT_EQ(channels[0].importance, engine::NotificationImportance::Default);
    EXPECT_EQ(channels[0].lockScreenVisibility, engine::LockScreenVisibility::Private);
    EXPECT_FALSE(channels[0].enableVibration);
    // The mark is written only once the request has been answered, which may take some frames, so
    // it is polled for up to ten.
    EXPECT_TRUE(StepUntil([] { return engine::Preferences::GetInt("REQUESTED") == 1; }, 10));
    EXPECT_EQ(notifications().PermissionRequestCount(), 1);
}

TEST_F(NotificationControllerTest, ThePermissionMarkDecidesWhetherToAsk)
{
    // 1 means that the user has already been asked, 2 that a request is still unanswered. Only 1
    // suppresses the question, so a run that ended before an answer asks again.
    for (int mark : {1, 2}) {
        RestartEngine();
        // The clock is installed again after the restart. The prompt mode and the mark must also
        // be in place before MakeController, because the controller acts on them as it starts.
        notifications().SetClock([this] { return now; });
        notifications().SetPermissionPrompt(engine::NotificationPermissionPrompt::AskUser);
        engine::Preferences::SetInt("REQUESTED", mark);
        MakeController();
        Step(3);
        EXPECT_EQ(notifications().PermissionRequestCount(), mark == 1 ? 0 : 1) << "mark " << mark;
        if (mark != 1) {
            // With AskUser nothing answers by itself, so three frames later the mark must still be
            // 2.
            EXPECT_EQ(engine::Preferences::GetInt("REQUESTED"), 2) << "still waiting for the user";
            notifications().AnswerPermissionRequest(false);
            EXPECT_TRUE(StepUntil([] { return engine::Preferences::GetInt("REQUESTED") == 1; }, 10))
                << "a refusal counts as asked";
        }
    }
}

TEST_F(NotificationControllerTest, QuittingSchedulesLikeAPauseOnce)
{
    MakeController();
    // The app quits as the executable does it: the quit is asked for, then the engine goes down.
    engine::Application::Quit();
    // Asking to quit already makes the schedule, before the engine goes down.
    EXPECT_EQ(notifications().Scheduled().size(), 2u);
    RestartEngine();
    // Counted in the log because it spans the restart: four entries would mean that the shutdown
    // had scheduled a second time.
    EXPECT_EQ(log->Count("LocalNotifications: scheduled"), 2) << "the one-time and the repeating reminder, once each";
}

} // namespace
} // namespace toolkit_test
