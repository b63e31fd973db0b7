/*
 * Exercises a developer console's boolean variables and named actions, then an analytics client
 * that keeps its events in memory and in a log file of one JSON object per line. Variables enter
 * the console they are given and leave it when destroyed, so the console has to outlive them. The
 * analytics tests share one client: they log events and then compare the event list, the file at
 * LogPath() and the engine's log. Some of them put a file or a link at the log's path before the
 * first event, to see how the client deals with what it finds there.
 */
#include "engine/core/Files.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/ConsoleBoolVariable.h"
#include "engine/platform/DeveloperConsole.h"
#include "engine/testing/EngineTest.h"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

namespace {

class DeveloperConsoleTest : public test::EngineTest {
protected:
    // The fixture outlives the locals of a test body, so variables declared there leave a console
    // that still exists.
    DeveloperConsole console;
};

TEST_F(DeveloperConsoleTest, VariablesRaiseTheirCallbackOnRealChangesOnly)
{
    ConsoleBoolVariable devMode(console, "Dev mode", false);
    ConsoleBoolVariable transition(console, "Use Transition scene", true);
    std::vector<bool> seen;
    // Kept under a name because the same delegate is needed again to unsubscribe.
    auto callback = Delegate<ConsoleBoolVariable&>([&](ConsoleBoolVariable& v) { seen.push_back(v.BoolValue()); });
    devMode.OnChanged() += callback;

    EXPECT_EQ(devMode.IntValue(), 0);
    EXPECT_EQ(transition.IntValue(), 1);
    devMode.SetBool(false);
    EXPECT_TRUE(seen.empty()) << "the same value is no change";
    // Setting by name through the console raises the callback just as SetBool() does, which puts
    // the single `true` into `seen`.
    ASSERT_TRUE(console.SetVariable("Dev mode", true));
    EXPECT_EQ(devMode.IntValue(), 1);
    // Unsubscribed before a real change from true to false, so `seen` must stay at its one entry.
    devMode.OnChanged() -= callback;
    devMode.SetBool(false);
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(console.SetVariable("No such", true));

    ASSERT_EQ(console.Variables().size(), 2u);
    // The console answers the address of the caller's own object, not a copy of it.
    EXPECT_EQ(console.FindVariable("Use Transition scene"), &transition);
    {
        ConsoleBoolVariable scoped(console, "Scoped", false);
        EXPECT_EQ(console.Variables().size(), 3u);
    }
    EXPECT_EQ(console.Variables().size(), 2u) << "a variable leaves the console with its life";
}

TEST_F(DeveloperConsoleTest, NamedActions)
{
    int shown = 0;
    console.RegisterAction("Show test native dialog", [&] { ++shown; });
    console.RegisterAction("Broken", [] { throw std::runtime_error("nope"); });
    // Names come back in the order they were registered, not sorted.
    EXPECT_EQ(console.Actions(), (std::vector<std::string>{"Show test native dialog", "Broken"}));
    EXPECT_TRUE(console.RunAction("Show test native dialog"));
    // True means that the action was found and run, not that it succeeded. Its exception stops at
    // the console and leaves its text in the log.
    EXPECT_TRUE(console.RunAction("Broken"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "action \"Broken\" failed: nope"));
    // A name already taken gets the new action in place of the old: 1 + 10 makes 11, while running
    // both would make 12.
    console.RegisterAction("Show test native dialog", [&] { shown += 10; });
    console.RunAction("Show test native dialog");
    EXPECT_EQ(shown, 11);
    console.UnregisterAction("Show test native dialog");
    EXPECT_FALSE(console.HasAction("Show test native dialog"));
    EXPECT_FALSE(console.RunAction("Show test native dialog"));
}

TEST_F(DeveloperConsoleTest, TheDefaultConsoleHoldsStaticVariables)
{
    // Without a console argument the variable joins the default console. Being static, it stays
    // there until the program ends, and later tests in the same process will find it too.
    static ConsoleBoolVariable lowFps("Low FPS mode", false);
    EXPECT_EQ(DeveloperConsole::Default().FindVariable("Low FPS mode"), &lowFps);
}

class AnalyticsClientTest : public test::EngineTest {};

TEST_F(AnalyticsClientTest, EventsGoToTheRecorderAndTheLocalLog)
{
    auto& analytics = AnalyticsClient::Instance();
    auto check = analytics.CheckAndFixDependenciesAsync();
    EXPECT_FALSE(check.IsCompleted());
    // The check answers a frame later, so Result() is read only after this step.
    Step();
    EXPECT_EQ(check.Result(), AnalyticsDependencyStatus::Available);

    analytics.LogEvent("session_begin", {{"last_session_interval", std::int64_t(42)}});
    analytics.LogEvent("button_clicked", {{"scene", std::string("main_menu")}, {"button", std::string("btn_back")}});
    // A bad event name costs the whole event, while a bad parameter name, such as the "9lives"
    // below with its leading digit, costs just that parameter.
    analytics.LogEvent("bad name!");
    analytics.LogEvent("game_left", {{"9lives", 1.5}, {"game", std::string("g1")}});
    analytics.SetAnalyticsCollectionEnabled(false);
    analytics.LogEvent("dropped");

    const auto& events = analytics.Events();
    // Five events were logged and three remain: one had a bad name and one came after collection
    // was switched off. The file must hold the same three.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].parameters[1], (AnalyticsParameter{"button", std::string("btn_back")}));
    EXPECT_EQ(events[2].parameters.size(), 1u) << "a parameter with a bad name is dropped";
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "\"bad name!\" breaks the naming rule"));

    auto text = Files::Read(analytics.LogPath());
    ASSERT_TRUE(text);
    std::istringstream lines(*text);
    std::vector<nlohmann::json> logged;
    // Each line has to be a whole JSON document by itself; parse() throws on a torn one.
    for (std::string line; std::getline(lines, line);) logged.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0]["name"], "session_begin");
    EXPECT_EQ(logged[0]["parameters"]["last_session_interval"], 42);
    EXPECT_EQ(logged[1]["parameters"]["scene"], "main_menu");
}

// Nothing reads the log back: past its cap it keeps the newest events, whole lines only.
TEST_F(AnalyticsClientTest, TheLocalLogKeepsItsNewestEventsWithinItsCap)
{
    auto& analytics = AnalyticsClient::Instance();
    constexpr std::uint64_t cap = 4096;
    analytics.SetLogCap(cap);
    // A log an older release let grow far past the cap is trimmed at the next event all the same.
    std::string old;
    while (old.size() < 100 * cap) old += R"({"time":0,"name":"old","parameters":{}})" "\n";
    // At least 409,600 bytes against a cap of 4096, so the first event already has to bring the
    // file down.
    ASSERT_TRUE(Files::WriteAtomic(analytics.LogPath(), old));
    std::uintmax_t largest = 0;
    for (std::int64_t n = 0; n < 500; ++n) {
        analytics.LogEvent("game_step", {{"n", n}});
        // Measured after each event, because a log that outgrew its cap in between could be small
        // again by the last one.
        largest = std::max(largest, std::filesystem::file_size(analytics.LogPath()));
    }
    EXPECT_LE(largest, cap + 100) << "trimmed as it passes its cap (one event past it at most)";
    auto text = Files::Read(analytics.LogPath());
    ASSERT_TRUE(text);
    std::istringstream lines(*text);
    std::vector<std::int64_t> kept;
    for (std::string line; std::getline(lines, line);) {
        // A trim that cut through the middle of a line would make this throw.
        const auto event = nlohmann::json::parse(line);
        ASSERT_EQ(event["name"], "game_step") << "the older events went first";
        kept.push_back(event["parameters"]["n"]);
    }
    // A log trimmed down to its last event would pass the checks on size and order; asking for
    // more than ten rules that out.
    ASSERT_GT(kept.size(), 10u);
    EXPECT_EQ(kept.back(), 499) << "the newest is kept";
    // With 499 at the end and steps of one, the kept events are an unbroken tail of what was
    // logged.
    for (std::size_t i = 1; i < kept.size(); ++i) EXPECT_EQ(kept[i], kept[i - 1] + 1) << "none lost between the kept";
}

// A link in the log's place is set aside with one line and never appended through.
TEST_F(AnalyticsClientTest, ALinkInTheLogsPlaceIsNeverAppendedThrough)
{
    auto& analytics = AnalyticsClient::Instance();
    // Beside the data folder and named after it, so the test has to remove this file itself at the
    // end.
    const auto outside = dataDir.parent_path() / ("outside-" + dataDir.filename().string());
    ASSERT_TRUE(Files::WriteAtomic(outside, "another user's file\n"));
    std::filesystem::create_symlink(outside, analytics.LogPath());
    analytics.LogEvent("session_begin");
    analytics.LogEvent("session_end");
    EXPECT_EQ(Files::Read(outside), "another user's file\n");
    // symlink_status looks at the name itself. Following a link would find the regular file
    // outside and pass even if the link were still there.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(analytics.LogPath())));
    // Two events but one report: the first event moves the link away, and the second finds an
    // ordinary file.
    EXPECT_EQ(log->Count(analytics.LogPath().string() + " is a link, which is not written through; it is kept as " +
                         std::string(AnalyticsClient::LogFileName) + ".damaged-1"),
              1);
    auto text = Files::Read(analytics.LogPath());
    ASSERT_TRUE(text);
    EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 2) << "both events in the folder's own log";
    std::filesystem::remove(outside);
}

// A second name of a file outside at the log (a hard link, as a backup's snapshot shares it): the
// log is written anew under its own name and the other name keeps what it held. A trim's
// temporary left by a run killed mid-trim goes at the next event.
TEST_F(AnalyticsClientTest, TheLogIsNeverAppendedToAFileWithAnotherNameAndAKilledTrimsTemporaryGoes)
{
    auto& analytics = AnalyticsClient::Instance();
    const auto outside = dataDir.parent_path() / ("outside-" + dataDir.filename().string());
    ASSERT_TRUE(Files::WriteAtomic(outside, "{\"name\":\"snapshot\"}\n"));
    // Both names now stand for the same file. Its type is that of any regular file, so the link
    // count is what gives it away.
    ASSERT_EQ(::link(outside.c_str(), analytics.LogPath().c_str()), 0);
    // What a trim killed before its rename leaves beside the log (another process's, long gone).
    const auto leftover = analytics.LogPath().string() + ".tmp999999-0";
    ASSERT_TRUE(Files::WriteAtomic(leftover, "half a trim"));
    analytics.LogEvent("session_begin");
    analytics.LogEvent("session_end");
    EXPECT_EQ(Files::Read(outside), "{\"name\":\"snapshot\"}\n") << "the other name is unchanged";
    auto text = Files::Read(analytics.LogPath());
    ASSERT_TRUE(text);
    EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 3) << "what it held, then both events";
    // A link count of 1 shows that the log shares its data with no other name, which equal
    // contents alone could not show.
    struct stat st {};
    ASSERT_EQ(::lstat(analytics.LogPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 1u);
    EXPECT_EQ(log->Count(analytics.LogPath().string() + " has another name (a hard link); it is written anew"), 1);
    EXPECT_FALSE(std::filesystem::exists(leftover)) << "the killed trim's temporary is cleaned";
    std::filesystem::remove(outside);
}

TEST_F(AnalyticsClientTest, AFailedDependencyCheckReportsItsStatus)
{
    auto& analytics = AnalyticsClient::Instance();
    // The check hands back the status set here unchanged, again only after a frame.
    analytics.SetDependencyStatus(AnalyticsDependencyStatus::UnavailableMissing);
    auto check = analytics.CheckAndFixDependenciesAsync();
    Step();
    EXPECT_EQ(check.Result(), AnalyticsDependencyStatus::UnavailableMissing);
    EXPECT_STREQ(ToString(check.Result()), "UnavailableMissing");
    // The longest good name has 40 characters and the last bad one 41. The other bad ones are
    // empty, start with a digit or an underscore, or hold a hyphen.
    for (const char* name : {"a", "a_1", "abcdefghijabcdefghijabcdefghijabcdefghij"})
        EXPECT_TRUE(AnalyticsClient::IsValidName(name)) << name;
    for (const char* name : {"", "1a", "_a", "a-b", "abcdefghijabcdefghijabcdefghijabcdefghijk"})
        EXPECT_FALSE(AnalyticsClient::IsValidName(name)) << name;
}

} // namespace
