/*
 * Follows analytics events from the classes that phrase them, through the service that drops them
 * until its adapter is ready, to the engine's client. Tests of the real chain read
 * Client().Events() and must step frames first, because readiness arrives later. Others put
 * RecordingService in the service's place and read what it was handed. Session tests drive time
 * through a counter in the fixture and carry state from launch to launch in Preferences. Value
 * conversion and the partner settings are checked on their own.
 */
#include "shell/services/analytics/AnalyticConstants.h"
#include "shell/services/analytics/AnalyticsService.h"
#include "shell/services/analytics/EventsButton.h"
#include "shell/services/analytics/EventsCustom.h"
#include "shell/services/analytics/EventsMoreApps.h"
#include "shell/services/analytics/EventsSession.h"
#include "shell/services/analytics/MeasurementPartnerSettings.h"
#include "shell/services/analytics/ParameterEvent.h"
#include "shell/services/analytics/SkylogAdapter.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"

#include <cstdlib>
#include <fstream>
#include <locale>
#include <thread>

using namespace Velmora::Analytics;

namespace {

// What reached the analytics service, as name and text parameters.
struct Sent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    // Compares the name and then the parameters in order, so matching a whole Sent also pins the
    // order in which parameters are sent.
    bool operator==(const Sent&) const = default;
};

// Stands in for the service where a test looks at what an event class asks for. It keeps events in
// call order and applies no readiness check of its own.
class RecordingService final : public IAnalyticsService {
public:
    // Answers IsReady() and nothing else: both LogEvent overloads record the event even when this
    // is false.
    bool ready = true;
    std::vector<Sent> sent;
    bool IsReady() const override { return ready; }
    void LogEvent(const std::string& name) override { sent.push_back({name, {}}); }
    void LogEvent(const std::string& name, const std::vector<ParameterEvent>& parameters) override
    {
        Sent s{name, {}};
        // Numbers become text here, so an int 3 is recorded as "3" and can be compared with a
        // plain string.
        for (auto& p : parameters) s.parameters.emplace_back(p.Name(), p.GetValue<std::string>());
        sent.push_back(s);
    }
};

// Lookups match the key exactly, and a missing key gives the text "null" rather than an error, so
// an event can still be sent with it.
TEST(AnalyticConstantsTest, TablesMapKeysCaseSensitively)
{
    struct Case {
        std::string key, scene;
    } scenes[] = {{"IntroScene", "intro"}, {"introscene", "null"}, {"mainmenu", "main_menu"},
                  {"parentalmenu", "for_parents"}, {"loginmenu", "login_page"}, {"gamescene", "game_scene"},
                  {"MainMenu", "null"}, {"", "null"}};
    for (auto& c : scenes) EXPECT_EQ(AnalyticConstants::GetSceneId(c.key), c.scene) << c.key;
    // The table sizes are pinned: adding or removing an entry means changing these counts as well.
    EXPECT_EQ(AnalyticConstants::s_sceneIds().size(), 16u);
    EXPECT_EQ(AnalyticConstants::s_buttonIDs().size(), 16u);
    EXPECT_EQ(AnalyticConstants::GetButtonId("get_started"), "btn_get_started");
    // Two button keys share one id, so an id in a report does not lead back to a single key.
    EXPECT_EQ(AnalyticConstants::GetButtonId("onboarding_get_started"), "btn_get_started");
    EXPECT_EQ(AnalyticConstants::GetButtonId("back"), "btn_back");
    EXPECT_EQ(AnalyticConstants::GetButtonId("nope"), "null");
}

// Writes fractions with a comma, as some device languages do.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The char value 3 means groups of three digits, so a stream using this locale would print
    // 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(ParameterEventTest, ValuesConvertTheSameWayInEveryLanguage)
{
    // The locale takes ownership of the facet, so no delete is needed. The call returns the old
    // global locale, kept to be put back below.
    auto previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // A conversion that followed the global locale would give 0,5 here and 1.234.567,25 on the
    // next line.
    EXPECT_EQ(ParameterEvent("d", 0.5).GetValue<std::string>(), "0.5");
    EXPECT_EQ(ParameterEvent("d", 1234567.25).GetValue<std::string>(), "1234567.25");
    EXPECT_EQ(ParameterEvent("n", std::int64_t(1234567)).GetValue<std::string>(), "1234567");
    EXPECT_DOUBLE_EQ(ParameterEvent("s", "2.5").GetValue<double>(), 2.5);
    // The global locale belongs to the whole process, so leaving this one in place would change
    // number formatting in later tests.
    std::locale::global(previous);

    EXPECT_EQ(ParameterEvent("s", "text").GetValue<std::string>(), "text");
    EXPECT_EQ(ParameterEvent("s", "42").GetValue<int>(), 42);
    // The two ties tell the rounding rules apart: half to even gives 2 and 4, where rounding half
    // up would give 3 and 4 and cutting off the fraction 2 and 3.
    EXPECT_EQ(ParameterEvent("d", 2.5).GetValue<std::int64_t>(), 2) << "half to even";
    EXPECT_EQ(ParameterEvent("d", 3.5).GetValue<int>(), 4);
    EXPECT_EQ(ParameterEvent("n", 7).GetValue<double>(), 7.0);
    EXPECT_EQ(ParameterEvent("none").GetValue<std::string>(), "");
    // The cast gives the null a char pointer type, so it goes in as a text argument. Reading it as
    // a number gives 0 instead of throwing.
    EXPECT_EQ(ParameterEvent("null", static_cast<const char*>(nullptr)).GetValue<int>(), 0);
}

// Text must be a number in full with a point as decimal mark, and an integer must fit the target:
// 1 << 40 is 1099511627776, far above the int limit of 2147483647. The error text names the stored
// type and the wanted one.
TEST(ParameterEventTest, ImpossibleConversionsThrowACastError)
{
    struct Case {
        ParameterEvent p;
        std::string message;
    } cases[] = {
        {ParameterEvent("s", "2,5"), "Unable to cast value of type string to double."},
        {ParameterEvent("s", "abc"), "Unable to cast value of type string to int."},
        {ParameterEvent("n", std::int64_t(1) << 40), "Unable to cast value of type int64 to int."},
    };
    for (auto& c : cases) {
        try {
            // The ending of the expected message also selects the conversion to try, so a row for
            // a third target type needs its own branch here.
            if (c.message.ends_with("double.")) (void)c.p.GetValue<double>();
            else (void)c.p.GetValue<int>();
            // Reached when the conversion returned a value, which would otherwise let the row pass
            // without checking anything.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const InvalidCastException& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

class AnalyticsTest : public engine::test::EngineTest {
protected:
    engine::AnalyticsClient& Client() { return engine::AnalyticsClient::Instance(); }
    // std::get throws if a value is not held as a string, so using this helper also checks that
    // the parameters reach the client as text.
    static std::vector<std::pair<std::string, std::string>> Texts(const engine::AnalyticsEvent& e)
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (auto& p : e.parameters) out.emplace_back(p.name, std::get<std::string>(p.value));
        return out;
    }
    // The builder leaves the scene empty because its name is what matters here: the button events
    // report it. A frame is run before the caller goes on to log.
    void OpenScene(const std::string& name)
    {
        engine::SceneManager::LoadSceneFromBuilder(name, [](engine::Scene&) {}, engine::LoadSceneMode::Single);
        Step(1);
    }
};

// Runs the chain as the container wires it. The scene "MainMenu" is lower-cased to "mainmenu",
// which the table turns into "main_menu"; the button "back" becomes "btn_back".
TEST_F(AnalyticsTest, EventsWaitForTheAdapterAndCarryTheirMappedIds)
{
    OpenScene("MainMenu");
    engine::di::Container container;
    container.BindInterfacesTo<SkylogAdapter>().AsSingle();
    container.BindInterfacesTo<AnalyticsService>().AsSingle().NonLazy();
    container.BindInterfacesTo<EventsButton>().AsSingle();
    container.BindInterfacesTo<EventsCustom>().AsSingle();
    container.Build();
    auto analytics = container.Resolve<IAnalyticsService>();
    auto buttons = container.Resolve<IEventsButton>();
    auto custom = container.Resolve<IEventsCustom>();

    EXPECT_FALSE(analytics->IsReady()) << "the dependency check answers on a later frame";
    buttons->LogEventButtonClicked("back");
    EXPECT_TRUE(log->Contains("[AnalyticsService] [Analytics] Cannot log analytics event - not initialized"));
    EXPECT_TRUE(Client().Events().empty()) << "events before the adapter is ready are dropped";

    // The limit is ten frames. The assertion ends the test on failure, since the checks below make
    // sense only once events get through.
    ASSERT_TRUE(StepUntil([&] { return analytics->IsReady(); }, 10));
    EXPECT_TRUE(log->Contains("Skylog is ready for use."));
    EXPECT_TRUE(Client().IsCollectionEnabled());

    buttons->LogEventButtonClicked("back");
    EXPECT_TRUE(log->Contains("[EventsButton] [Analytics] event buttonID: back. scene: main_menu"));
    // A button outside the table does not stop the event; its id is sent as "null".
    buttons->LogEventButtonClicked("unknown_button");
    // The scene given here takes the place of the active one, so "onboarding_age" is reported
    // although MainMenu is still open.
    buttons->LogEventButtonClickedWithCustomScene("onboarding_continue", "onboarding_age");
    // EventsCustom takes the scene as a key and maps it, "mainmenu" to "main_menu", while the
    // other texts go through as given.
    custom->LogEvent(AnalyticConstants::ParentalGate, "mainmenu", "for_parents");
    custom->LogEvent(AnalyticConstants::StartGame, "mainmenu", "Animals", "Farm", "game42");
    custom->LogEvent(AnalyticConstants::SignOutCompleted);
    EXPECT_TRUE(log->Contains("[AnalyticsService] [Analytics] Send analytics event: sign_out_completed"));

    auto& events = Client().Events();
    // Six calls were made after readiness. A seventh event would mean that the early "back" had
    // been queued and sent later. The assertion also protects the indexing below.
    ASSERT_EQ(events.size(), 6u);
    using P = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(events[0].name, "button_clicked");
    EXPECT_EQ(Texts(events[0]), (P{{"scene", "main_menu"}, {"button", "btn_back"}}));
    EXPECT_EQ(Texts(events[1]), (P{{"scene", "main_menu"}, {"button", "null"}}));
    EXPECT_EQ(Texts(events[2]), (P{{"scene", "onboarding_age"}, {"button", "btn_onboarding_continue"}}));
    EXPECT_EQ(events[3].name, "parental_gate");
    EXPECT_EQ(Texts(events[3]), (P{{"scene", "main_menu"}, {"button", "for_parents"}})) << "the button is not mapped";
    EXPECT_EQ(Texts(events[4]),
              (P{{"scene", "main_menu"}, {"category", "Animals"}, {"subcategory", "Farm"}, {"game", "game42"}}));
    EXPECT_EQ(events[5].name, "sign_out_completed");
    EXPECT_TRUE(events[5].parameters.empty());
}

TEST_F(AnalyticsTest, ScenesOutsideTheTableAreReportedAsNull)
{
    RecordingService service;
    // The service lives on the stack, so the shared pointer gets a deleter that does nothing. The
    // service is declared first and therefore outlives the object using it.
    EventsButton buttons(std::shared_ptr<IAnalyticsService>(&service, [](IAnalyticsService*) {}));
    OpenScene("IntroScene");
    buttons.LogEventButtonClicked("skip");
    ASSERT_EQ(service.sent.size(), 1u);
    EXPECT_EQ(service.sent[0].parameters[0].second, "null") << "the lower-cased name misses the capitalised key";
}

TEST_F(AnalyticsTest, AFailedDependencyCheckLeavesAnalyticsOff)
{
    // Set before the adapter exists, so no earlier, successful answer can reach it.
    Client().SetDependencyStatus(engine::AnalyticsDependencyStatus::UnavailableMissing);
    auto adapter = std::make_shared<SkylogAdapter>();
    AnalyticsService service(adapter);
    // No container is involved here, so the test has to start the service itself.
    service.Initialize();
    Step(5);
    EXPECT_FALSE(service.IsReady());
    // This line shows that the failed answer did arrive, so the false above does not come from a
    // check still pending.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Could not resolve all Skylog dependencies: "));
    service.LogEvent("open_scene");
    EXPECT_TRUE(Client().Events().empty());
}

// A platform whose check answers on a worker thread.
class WorkerClient final : public engine::IAnalyticsClient {
public:
    // Lets the test choose the moment and the thread on which the dependency check completes.
    engine::TaskCompletionSource<engine::AnalyticsDependencyStatus> answer;
    // Atomic because the adapter may switch collection on from a thread other than the one that
    // reads it in the test.
    std::atomic<bool> collection{false};
    engine::Task<engine::AnalyticsDependencyStatus> CheckAndFixDependenciesAsync() override { return answer.GetTask(); }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collection = enabled; }
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::vector<engine::AnalyticsParameter>&) override {}
};

TEST_F(AnalyticsTest, ReadinessSetOnAWorkerIsSeenByTheFrameThread)
{
    auto client = std::make_shared<WorkerClient>();
    auto adapter = std::make_shared<SkylogAdapter>(client);
    AnalyticsService service(adapter);
    service.Initialize();
    // Nobody has completed the task yet, so readiness at this point could not come from an answer.
    EXPECT_FALSE(service.IsReady());
    // The answer arrives on another thread; the frame thread then sees it (no timing involved).
    std::thread worker([client] { client->answer.TrySetResult(engine::AnalyticsDependencyStatus::Available); });
    // Joining first means the result is already set when polling starts; what remains is for the
    // frame thread to notice it.
    worker.join();
    EXPECT_TRUE(StepUntil([&] { return service.IsReady(); }, 600));
    // No frame runs between the two checks, so collection must already be on when readiness is
    // first seen.
    EXPECT_TRUE(client->collection);
}

TEST_F(AnalyticsTest, MoreAppsSendsThePositionAsANumber)
{
    RecordingService service;
    EventsMoreApps moreApps(std::shared_ptr<IAnalyticsService>(&service, [](IAnalyticsService*) {}));
    moreApps.LogEventGetNowButtonClicked("com.example.app", 3);
    ASSERT_EQ(service.sent.size(), 1u);
    // The position travels under the parameter name "button", and the recorder has turned the
    // number 3 into text.
    EXPECT_EQ(service.sent[0], (Sent{"shelf_download_button_clicked", {{"AppID", "com.example.app"}, {"button", "3"}}}));
}

// Simulates several launches of the app. A new EventsSession plays a new launch, and what it knows
// of the last one comes from Preferences, so the time between launches is set by changing now.
class SessionTest : public AnalyticsTest {
protected:
    // Shared by successive sessions of one test, so a test with a second launch clears it in
    // between.
    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
    std::int64_t now = 1'700'000'000; // wall-clock seconds
    std::unique_ptr<EventsSession> Launch()
    {
        // The clock reads now at the moment of the call, so changing the field also moves time for
        // a session already made. It captures the fixture, which must outlive the session.
        return std::make_unique<EventsSession>(service, [this] { return now; });
    }
    // Returns the first parameter of the first event with this name, so an older event hides a
    // newer one unless the list is cleared. The fallback text equals no expected number, so a
    // missing event fails the comparison visibly.
    std::string Value(const std::string& eventName)
    {
        for (auto& s : service->sent)
            if (s.name == eventName) return s.parameters.at(0).second;
        return "(not sent)";
    }
};

// With no stored reading both events are still sent, with 0. The interval line is left out of the
// log, while the duration line is written with 0 seconds.
TEST_F(SessionTest, TheFirstLaunchReportsZeros)
{
    auto session = Launch();
    session->SendTimePreviusSession();
    session->CalculateAndSendEventPreviousSessionDuration();
    EXPECT_EQ(Value("session_begin"), "0");
    EXPECT_EQ(Value("session_stop"), "0");
    EXPECT_FALSE(log->Contains("Time since last launch: "));
    EXPECT_TRUE(log->Contains("Application previous session duration: 0 seconds"));
    // The launch time is stored as decimal text, ready for the next launch to subtract.
    EXPECT_EQ(engine::Preferences::GetString(EventsSession::LastLaunchTimeKey), "1700000000");
}

// The first launch is at 1700000000 and focus is recorded 600 seconds later. The next launch comes
// 86400 seconds after that, so the interval is 600 + 86400 = 87000 and the duration is the focus
// reading minus the launch reading, 600.
TEST_F(SessionTest, IntervalAndDurationComeFromWallClockTimeAcrossLaunches)
{
    {
        auto session = Launch();
        session->SendTimePreviusSession();
        session->CalculateAndSendEventPreviousSessionDuration();
        now += 600; // ten minutes of play, then the app goes to the background
        session->RecordLastFocusedTime();
    }
    RestartEngine();
    // Without this, Value would find the zeros sent by the first launch.
    service->sent.clear();
    now += 86'400; // a day later
    auto session = Launch();
    // If this new reading replaced the old one in the calculation, the duration would come out as
    // 87000 instead of 600.
    session->RecordLastFocusedTime(); // a focus change at start must not spoil the previous session
    session->SendTimePreviusSession();
    session->CalculateAndSendEventPreviousSessionDuration();
    EXPECT_EQ(Value("session_begin"), "87000") << "seconds since the previous launch";
    EXPECT_EQ(Value("session_stop"), "600") << "length of the previous session";
    EXPECT_TRUE(log->Contains("Time since last launch: 87000 seconds"));
    EXPECT_TRUE(log->Contains("Application previous session duration: 600 seconds"));
}

// A value of another type under the key and text that is no number are treated like a first
// launch: zeros are sent and nothing throws.
TEST_F(SessionTest, OldOrDamagedReadingsCountAsAbsent)
{
    engine::Preferences::SetFloat(EventsSession::LastLaunchTimeKey, 12.5f); // an older build's process seconds
    engine::Preferences::SetString(EventsSession::LastLaunchTimeFocused, "yesterday");
    auto session = Launch();
    session->SendTimePreviusSession();
    session->CalculateAndSendEventPreviousSessionDuration();
    EXPECT_EQ(Value("session_begin"), "0");
    EXPECT_EQ(Value("session_stop"), "0");
}

TEST_F(SessionTest, AClockSetBackGivesZeroNotANegativeInterval)
{
    // The stored launch lies 5000 seconds ahead, so plain subtraction would give -5000.
    engine::Preferences::SetString(EventsSession::LastLaunchTimeKey, std::to_string(now + 5000));
    auto session = Launch();
    session->SendTimePreviusSession();
    EXPECT_EQ(Value("session_begin"), "0");
}

TEST_F(SessionTest, ReadingsLaterThanNowAfterTheClockWentBackCountAsAbsent)
{
    // Launched, then the clock ran ten years ahead and a focus change was recorded there; the
    // clock is set right again before the next launch, a day after the first.
    const std::int64_t tenYears = 10ll * 365 * 86'400;
    {
        auto session = Launch();
        session->SendTimePreviusSession();
        // The focus reading becomes 1700000000 + 315360000 = 2015360000, which will lie in the
        // future once the clock is right again.
        now += tenYears;
        session->RecordLastFocusedTime();
    }
    RestartEngine();
    service->sent.clear();
    // Brings now to 1700086400, one day after the first launch.
    now -= tenYears - 86'400;
    auto session = Launch();
    session->SendTimePreviusSession();
    session->CalculateAndSendEventPreviousSessionDuration();
    EXPECT_EQ(Value("session_stop"), "0") << "no ten-year session";
    EXPECT_TRUE(log->Contains("Application previous session duration: 0 seconds"));
    EXPECT_EQ(Value("session_begin"), "86400") << "the launch reading itself is sound";

    // A launch reading later than now is no launch either: no interval is told for it.
    RestartEngine();
    service->sent.clear();
    // The launch above had a real interval to tell, and its log line would break the final check
    // that no such line is written.
    log->Clear();
    engine::Preferences::SetString(EventsSession::LastLaunchTimeKey, std::to_string(now + tenYears));
    // The two readings are 600 seconds apart, so subtracting them without comparing them with now
    // would report a believable session of 600.
    engine::Preferences::SetString(EventsSession::LastLaunchTimeFocused, std::to_string(now + tenYears + 600));
    auto again = Launch();
    again->SendTimePreviusSession();
    again->CalculateAndSendEventPreviousSessionDuration();
    EXPECT_EQ(Value("session_begin"), "0");
    EXPECT_EQ(Value("session_stop"), "0");
    EXPECT_FALSE(log->Contains("Time since last launch: "));
}

TEST_F(SessionTest, SessionBeginBeforeTheAdapterIsReadyIsDroppedButRecorded)
{
    auto adapter = std::make_shared<SkylogAdapter>();
    auto analytics = std::make_shared<AnalyticsService>(adapter);
    // This session gets the real service, which is not initialised in this test and so refuses the
    // event.
    EventsSession session(analytics, [this] { return now; });
    session.SendTimePreviusSession();
    EXPECT_TRUE(Client().Events().empty());
    EXPECT_TRUE(log->Contains("[AnalyticsService] [Analytics] Cannot log analytics event - not initialized"));
    // The launch is stored even though its event was lost, so the next launch can still measure
    // its interval from here.
    EXPECT_EQ(engine::Preferences::GetString(EventsSession::LastLaunchTimeKey), "1700000000");
}

TEST_F(AnalyticsTest, TheMeasurementKeyIsASettingNeverLogged)
{
    auto folder = engine::test::MakeTempDir("measurement");
    auto settings = MeasurementPartnerSettings::Load(folder);
    EXPECT_FALSE(settings.IsConfigured());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "[Measurement] partner key not configured"));

    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(folder / MeasurementPartnerSettings::FileName)
        << R"({"devKey": "k-secret-123", "appId": "id1", "isGetConversionData": true})";
    settings = MeasurementPartnerSettings::Load(folder);
    EXPECT_EQ(settings.DevKey, "k-secret-123");
    EXPECT_EQ(settings.AppId, "id1");
    EXPECT_TRUE(settings.IsGetConversionData);

    setenv(MeasurementPartnerSettings::DevKeyVariable, "k-from-env", 1);
    settings = MeasurementPartnerSettings::Load(folder);
    // Removed right after the load, so the variable affects neither the next load nor other tests.
    unsetenv(MeasurementPartnerSettings::DevKeyVariable);
    EXPECT_EQ(settings.DevKey, "k-from-env") << "the environment wins";

    // Opening the stream truncates the file, so the valid settings are gone and the load must end
    // unconfigured instead of keeping the earlier key.
    std::ofstream(folder / MeasurementPartnerSettings::FileName) << "{broken";
    settings = MeasurementPartnerSettings::Load(folder);
    EXPECT_FALSE(settings.IsConfigured());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "measurement-partner.json is not a JSON object"));
    // Runs after the loads from file, from the environment and from the broken file, so it covers
    // the log lines of those paths together.
    for (auto& line : log->Lines()) {
        EXPECT_EQ(line.find("k-secret-123"), std::string::npos);
        EXPECT_EQ(line.find("k-from-env"), std::string::npos);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
