// The built executable, run as a person would run it: from a folder of their own.
#include "app/cli/CommandLine.h"
#include "app/cli/tests/UnwritableFolder.h"

#include "engine/core/Files.h"
#include "engine/testing/ChildProgram.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TreePaths.h"
#include "tools/devserver/DevServer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

namespace Velmora::Cli {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string Quote(const std::string& text) { return "'" + text + "'"; }

class ExecutableTest : public ::testing::Test {
protected:
    void SetUp() override { folder = engine::test::MakeTempDir("velmora-exe"); }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // Runs `velmora <args>` in the test's folder; its exit status. Its output goes to `output`.
    int Run(const std::string& args)
    {
        const fs::path exe = engine::testing::BinaryDir() / "bin" / "velmora";
        std::string command = "cd " + Quote(folder.string()) + " && " + Quote(exe.string()) + " --data data " + args +
                              " > out.txt 2>&1";
        int status = std::system(command.c_str());
        output = engine::Files::Read(folder / "out.txt").value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path folder;
    std::string output;
};

TEST_F(ExecutableTest, PlaysAScriptFromAnotherFolder)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "intro.txt", "until IntroSceneExit 60\nwait 30\nshot intro.png\n"));
    EXPECT_EQ(Run("--input intro.txt --frames 600"), 0) << output;
    EXPECT_THAT(output, HasSubstr("Input script line 3: shot intro.png"));
    EXPECT_THAT(output, HasSubstr("Input script: played to the end"));
    EXPECT_TRUE(fs::exists(folder / "intro.png"));
}

TEST_F(ExecutableTest, AFailingLineExitsWithStatus2AndItsNumber)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "bad.txt", "wait 2\n\ntap Nowhere\nwait 1000\n"));
    EXPECT_EQ(Run("--input bad.txt --frames 600"), 2) << output;
    EXPECT_THAT(output, HasSubstr("Input script line 3: no active object is named \"Nowhere\""));
    EXPECT_THAT(output, ::testing::Not(HasSubstr("Input script line 4")));
}

TEST_F(ExecutableTest, APackedGamePlaysToItsFinish)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "game.txt", "until FakeFinishGame\ntap FakeFinishGame\nwait 2\n"));
    EXPECT_EQ(Run("--game fakes_1 --input game.txt --frames 300"), 0) << output;
    EXPECT_THAT(output, HasSubstr("Game: fakes_1"));
    EXPECT_THAT(output, HasSubstr("Game finished: fakes_1"));
}

TEST_F(ExecutableTest, TheLearningPathIsDownloadedIntoAFreshDataFolderOnce)
{
    // A headless run's frames end once the rooms handed to the writer are on the disk, and the
    // frames it steps while the content server answers are not counted against --frames: the
    // first run's download is done within its frames on any machine, and the next keeps it.
    EXPECT_EQ(Run("--frames 600"), 0) << output;
    EXPECT_THAT(output, HasSubstr("[LearningPathLoader] download required"));
    EXPECT_THAT(output, ::testing::Not(HasSubstr("Download failed")));
    EXPECT_EQ(Run("--frames 600"), 0) << output;
    EXPECT_THAT(output, ::testing::Not(HasSubstr("[LearningPathLoader] download required"))) << "the rooms are kept";
    EXPECT_THAT(output, ::testing::Not(HasSubstr("Download failed")));
}

TEST_F(ExecutableTest, DataNamingAFileExitsWithStatus2AndSaysSo)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "notes.txt", "not a folder"));
    EXPECT_EQ(Run("--data notes.txt --frames 60"), 2) << output;
    EXPECT_THAT(output, HasSubstr("--data: " + (folder / "notes.txt").string() + " is a file, not a folder"));
    EXPECT_THAT(output, ::testing::Not(HasSubstr("Scene loaded"))) << "refused before the app starts";
    EXPECT_EQ(engine::Files::Read(folder / "notes.txt"), "not a folder");
}

TEST_F(ExecutableTest, AnUnwritableDataFolderIsSaidOnceAndTheAppRunsOn)
{
    const auto data = Tests::UnwritableFolder(folder);
    EXPECT_EQ(Run("--data " + Quote(data.string()) + " --frames 600"), 0) << output;
    const std::string said = "[error] Data folder " + data.string() + " cannot be used (";
    EXPECT_THAT(output, HasSubstr(said));
    EXPECT_THAT(output, HasSubstr("this run's progress cannot be saved"));
    std::istringstream lines(output);
    int naming = 0;
    for (std::string line; std::getline(lines, line);) naming += line.find(data.string()) != std::string::npos;
    EXPECT_EQ(naming, 1) << "one line about the folder:\n" << output;
    // Its data lives in a folder of the run's own: the learning path downloads into it.
    EXPECT_THAT(output, HasSubstr("[LearningPathLoader] download required"));
    EXPECT_THAT(output, ::testing::Not(HasSubstr("Download failed")));
    EXPECT_THAT(output, ::testing::Not(HasSubstr("Failed to download")));
    Tests::Unlock(folder);
}

// Scripts that keep files beside the app's (the run script's account database) ask the app where
// its data folder is, so that the rule stays the app's: the folder it takes, nothing for one it
// refuses, and no scene opened either way.
TEST_F(ExecutableTest, TheDataFolderOptionSaysTheFolderARunKeepsItsDataIn)
{
    const fs::path exe = engine::testing::BinaryDir() / "bin" / "velmora";
    const auto unwritable = Tests::UnwritableFolder(folder);
    const struct {
        std::string args;
        std::string said; // stdout, whole
    } cases[] = {
        {"--data data --frames 60", (folder / "data").string() + "\n"},
        {"--data " + Quote(unwritable.string()), ""},
        {"--data data-link", (folder / "real").string() + "\n"}, // the folder itself, not the link
    };
    fs::create_directories(folder / "real");
    fs::create_directory_symlink("real", folder / "data-link");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string command = "cd " + Quote(folder.string()) + " && " + Quote(exe.string()) + " --data-folder " +
                                    c.args + " > said.txt 2> log.txt";
        const int status = std::system(command.c_str());
        const auto log = engine::Files::Read(folder / "log.txt").value_or("");
        ASSERT_TRUE(WIFEXITED(status)) << log;
        EXPECT_EQ(WEXITSTATUS(status), 0) << log;
        EXPECT_EQ(engine::Files::Read(folder / "said.txt").value_or("?"), c.said) << log;
        EXPECT_THAT(log, ::testing::Not(HasSubstr("Scene loaded")));
    }
    EXPECT_TRUE(fs::is_directory(folder / "data")) << "the folder a run takes is made, as a run makes it";
    Tests::Unlock(folder);
}

// A data folder named through a link (one the user made, to keep it on another disk, say) is
// the folder it leads to: what the run saves lands there, and nothing fails for the link.
TEST_F(ExecutableTest, ADataFolderNamedThroughALinkKeepsWhatTheRunSavesInTheFolderItLeadsTo)
{
    fs::create_directories(folder / "elsewhere" / "velmora");
    fs::create_directory_symlink("elsewhere/velmora", folder / "data-link");
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "game.txt", "until FakeFinishGame\ntap FakeFinishGame\nwait 2\n"));
    EXPECT_EQ(Run("--data data-link --game fakes_1 --input game.txt --frames 300"), 0) << output;
    EXPECT_THAT(output, HasSubstr("Game finished: fakes_1"));
    EXPECT_THAT(output, ::testing::Not(HasSubstr("is not written"))) << output;
    EXPECT_THAT(output, ::testing::Not(HasSubstr("cannot be used"))) << output;
    EXPECT_TRUE(fs::is_directory(folder / "elsewhere" / "velmora" / "BundleCache")) << "the game's download is kept there";
    EXPECT_TRUE(fs::is_symlink(folder / "data-link")) << "the link itself is left as the user made it";
}

// A data folder that cannot be written still holds the child: the run reads what is saved
// there, says once that its progress cannot be saved, and the onboarded guest opens the main
// menu with her profile, not the welcome screen.
TEST_F(ExecutableTest, AnUnwritableDataFolderIsReadAndItsGuestKept)
{
    const auto guest = engine::testing::SourceDir() / "scripts/inputs/login-guest.input";
    ASSERT_EQ(Run("--input " + Quote(guest.string()) + " --frames 6000"), 0) << output;
    ASSERT_THAT(output, HasSubstr("Scene loaded: MainMenu"));
    const auto data = folder / "data";
    if (!Tests::SetImmutable(data, true))
        GTEST_SKIP() << "cannot run here: a folder that refuses even root's writes is an immutable one, and making it so "
                        "needs CAP_LINUX_IMMUTABLE on a file system that keeps the flag: "
                        "this process has not both";
    struct Unlock {
        fs::path data;
        ~Unlock() { Tests::SetImmutable(data, false); }
    } unlock{data};
    ASSERT_FALSE(engine::Files::WriteAtomic(data / "probe", "x")) << "the folder refuses writes";
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "menu.txt", "until MainMenuCanvas/MainScreen/Groups 1200\nwait 30\n"));
    EXPECT_EQ(Run("--input menu.txt --frames 3000"), 0) << output;
    EXPECT_THAT(output, ::testing::Not(HasSubstr("WelcomeScreen")));
    EXPECT_THAT(output, HasSubstr("Input script: played to the end"));
    std::istringstream lines(output);
    int said = 0;
    for (std::string line; std::getline(lines, line);) said += line.find("this run's progress cannot be saved") != std::string::npos;
    EXPECT_EQ(said, 1) << output;
    EXPECT_THAT(output, HasSubstr("[error] Data folder " + data.string() + " cannot be used ("));
    EXPECT_THAT(output, ::testing::Not(HasSubstr("Local data save file not found"))) << "the guest's file is read";
}

// Without a home (no HOME, no XDG_DATA_HOME, no --data) and with a TMPDIR that names no folder
// the app could keep its data in, the run starts all the same: it says why no data folder can
// be used, plays the game to its finish in a stand-in folder of its own, exits 0, and writes
// nothing into its working folder nor where TMPDIR points.
TEST_F(ExecutableTest, WithoutAHomeAndATemporaryFolderThatCannotHoldItsDataThePlayRuns)
{
    const fs::path exe = engine::testing::BinaryDir() / "bin" / "velmora";
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "game.txt", "until FakeFinishGame\ntap FakeFinishGame\nwait 2\n"));
    const std::string own = "velmora-" + std::to_string(::geteuid());
    struct Case {
        const char* name;
        std::function<bool(const fs::path&)> make; // false: not tried here
        std::string said;                          // the start's line, TMPDIR's path in front
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) { return true; },
         " (TMPDIR) cannot hold it: No such file or directory): this run's progress cannot be saved"},
        {"a file",
         [](const fs::path& tmp) { return engine::Files::WriteAtomic(tmp, "a file"); },
         " (TMPDIR) cannot hold it: it is not a folder): this run's progress cannot be saved"},
        {"a folder it cannot write",
         [](const fs::path& tmp) {
             fs::create_directories(tmp);
             return Tests::LockInPlace(tmp); // by its permissions, or immutable for root
         },
         "/" + own + " cannot be used ("},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tmp = folder / ("tmp-" + std::to_string(n));
        const auto cwd = folder / ("cwd-" + std::to_string(n++));
        fs::create_directories(cwd);
        if (!c.make(tmp)) {
            Tests::UnlockInPlace(tmp);
            std::cout << "not tried here (the folder cannot be locked by this process): " << c.name << "\n";
            continue;
        }
        const auto out = folder / "out.txt";
        const std::string command = "cd " + Quote(cwd.string()) + " && env -u HOME -u XDG_DATA_HOME TMPDIR=" +
                                    Quote(tmp.string()) + " " + Quote(exe.string()) + " --game fakes_1 --input " +
                                    Quote((folder / "game.txt").string()) + " --frames 300 > " + Quote(out.string()) +
                                    " 2>&1";
        const int status = std::system(command.c_str());
        output = engine::Files::Read(out).value_or("");
        Tests::UnlockInPlace(tmp);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal:\n" << output;
        EXPECT_EQ(WEXITSTATUS(status), 0) << output;
        const std::string line = c.said.front() == '/' ? "[error] Data folder " + tmp.string() + c.said
                                                       : "[error] No data folder can be named (no HOME, and the temporary folder " +
                                                             tmp.string() + c.said;
        EXPECT_THAT(output, HasSubstr(line));
        EXPECT_THAT(output, HasSubstr("Game finished: fakes_1"));
        EXPECT_THAT(output, ::testing::Not(HasSubstr("terminate called")));
        EXPECT_TRUE(fs::is_empty(cwd)) << "written into the working folder";
        if (fs::is_directory(tmp)) {
            EXPECT_TRUE(fs::is_empty(tmp)) << "written where TMPDIR points";
        } else if (fs::exists(tmp)) {
            EXPECT_EQ(engine::Files::Read(tmp), "a file");
        }
    }
}

// The finished games the play recorded in a data folder's "localdata.json" (its completion record).
std::vector<std::string> RecordedPlays(const fs::path& data)
{
    const auto text = engine::Files::Read(data / "localdata.json");
    if (!text) return {};
    const auto record = nlohmann::json::parse(*text, nullptr, false);
    if (!record.is_object() || !record.contains("_completeData")) return {};
    return record["_completeData"].value("games", std::vector<std::string>{});
}

// The app played as a person plays it (paced, no --frames) through a short game's fixture, sent
// `signal` the moment the game's finish line is printed. Meanwhile this test holds the lock of
// the app's "localdata.json", as a second app on the folder would, so the finished game's write
// is still waiting for it (up to Files::MergeLockWaitMs) when the signal comes.
struct StopAtTheFinish {
    int signal = 0;
    fs::path data;
    // The signal goes to the app's process group too, a moment after the app itself, as
    // `timeout`, a shell's job control or a service manager send it.
    bool andItsGroup = false;
    bool finished = false;
    std::optional<int> status;
    std::string output;

    void Run()
    {
        const auto fixture = engine::testing::SourceDir() / "content/games/toolkit_steps/play.input";
        const fs::path exe = engine::testing::BinaryDir() / "bin" / "velmora";
        engine::testing::ChildProgram app(
            {exe.string(), "--data", data.string(), "--play", "toolkit_steps", "--input", fixture.string()}, true,
            andItsGroup);
        int lock = -1;
        if (app.ReadUntil("[GamesService] is loaded: True")) {
            lock = ::open((data / "localdata.json.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (lock >= 0) ::flock(lock, LOCK_EX);
            finished = app.ReadUntil("UICanvasGame.OnFinish:").has_value();
            if (finished) {
                app.Signal(signal);
                if (andItsGroup) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    app.SignalGroup(signal);
                }
            }
        }
        status = app.Wait();
        if (lock >= 0) ::close(lock);
        output = app.Output();
    }
};

// The run ended by itself with status 0, said it stopped on its signal, and kept the game it played.
void ExpectThePlayKeptAndExitZero(const StopAtTheFinish& run)
{
    SCOPED_TRACE(::strsignal(run.signal));
    ASSERT_TRUE(run.finished) << "the game did not finish:\n" << run.output;
    ASSERT_TRUE(run.status) << "the app did not end:\n" << run.output;
    EXPECT_TRUE(WIFEXITED(*run.status) && WEXITSTATUS(*run.status) == 0)
        << (WIFSIGNALED(*run.status) ? "ended by its signal" : "exit status " + std::to_string(WEXITSTATUS(*run.status)))
        << "\n" << run.output;
    EXPECT_THAT(run.output, HasSubstr(std::string("Stopping on SIG") + ::sigabbrev_np(run.signal)));
    EXPECT_THAT(RecordedPlays(run.data), ::testing::Contains("toolkit_steps")) << "the finished play is lost";
}

// A polite stop (a log-out or shut-down, kill, Ctrl-C, a terminal closed) at a game's finish
// ends the app as the window's close does: its frame loop stops, the game just played is written
// before it ends, and it exits 0.
TEST_F(ExecutableTest, AStopSignalAtAGamesFinishKeepsThePlayAndExitsZero)
{
    std::vector<StopAtTheFinish> runs;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        runs.emplace_back();
        runs.back().signal = signal;
        runs.back().data = folder / ("data-" + std::to_string(signal));
    }
    // Side by side: each is a paced run of some seconds.
    std::vector<std::thread> threads;
    for (auto& run : runs) threads.emplace_back([&run] { run.Run(); });
    for (auto& thread : threads) thread.join();
    for (const auto& run : runs) ExpectThePlayKeptAndExitZero(run);
}

// One stop sent to the app and its process group (`timeout`, a shell's job control, a service
// manager's group kill) reaches it twice: it is one stop, not a person's second "now".
TEST_F(ExecutableTest, AStopSentToTheAppAndItsGroupIsOneStopAndExitsZero)
{
    StopAtTheFinish run;
    run.signal = SIGTERM;
    run.data = folder / "data";
    run.andItsGroup = true;
    run.Run();
    ExpectThePlayKeptAndExitZero(run);
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("A second stop signal")));
}

// The sample account signed in by the login screens, keyed in as a parent types it.
constexpr const char* kSignIn = R"(until LoginCanvas/Column/Screens/WelcomeScreen/SignIn 1200
wait 60
tap LoginCanvas/Column/Screens/WelcomeScreen/SignIn
until LoginCanvas/Column/Screens/LoginScreen/Email
wait 30
type LoginCanvas/Column/Screens/LoginScreen/Email parent@velmora.test
key Return
type LoginCanvas/Column/Screens/LoginScreen/Password velmora-sample
wait 5
key Return
until MainMenuCanvas/MainScreen/Groups 1200
wait 30
)";

// The step sample's fixture, ended once the end panel is there: the finish's post has gone.
constexpr const char* kPlayToTheEndPanel = R"(seed 11
until Star 600
until NextGameButton 900
wait 30
)";

// A signed-in play whose completion is still waiting on the account server when the app ends,
// by its script's end or by a stop signal just after the finish line: the abandoned post ends
// with the app, which ends as ever, exit 0 with the play saved, and the checked build reports
// nothing of an object used after the end freed it.
TEST_F(ExecutableTest, AnUploadStillWaitingOnTheServerWhenTheAppEndsEndsWithIt)
{
    velmora::devserver::DevServerOptions options;
    options.seedPath = (engine::testing::SourceDir() / "tools/devserver/sample-seed.json").string();
    options.api.passwordIterations = 1000;
    options.log = [](const std::string&) {};
    velmora::devserver::DevServer server(options);
    server.Start();
    const fs::path exe = engine::testing::BinaryDir() / "bin" / "velmora";
    auto velmora = [&](const fs::path& data, std::vector<std::string> more) {
        std::vector<std::string> args{exe.string(), "--data", data.string(), "--api-url", server.BaseUrl(),
                                      "--services-url", server.BaseUrl()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };

    const fs::path signedIn = folder / "signed-in";
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "sign-in.input", kSignIn));
    {
        engine::testing::ChildProgram run(velmora(signedIn, {"--input", (folder / "sign-in.input").string()}), true);
        const auto status = run.Wait();
        ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << run.Output();
        ASSERT_THAT(run.Output(), HasSubstr("Input script: played to the end"));
    }

    struct Ending {
        const char* how = "";
        int signal = 0; // none: the script's end
        std::string script;
        fs::path data;
        bool finished = false;
        std::optional<int> status;
        std::string output;
    };
    const auto fixture = engine::testing::SourceDir() / "content/games/toolkit_steps/play.input";
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "to-the-end-panel.input", kPlayToTheEndPanel));
    std::vector<Ending> endings(2);
    endings[0].how = "the script's end";
    endings[0].script = (folder / "to-the-end-panel.input").string();
    endings[1].how = "a stop signal";
    endings[1].signal = SIGTERM;
    endings[1].script = fixture.string();
    velmora::devserver::Fault stall;
    stall.method = "POST";
    stall.path = "games/complete";
    stall.kind = velmora::devserver::FaultKind::Stall;
    stall.count = int(endings.size());
    server.AddFault(stall);
    // Side by side: each is a paced run of some seconds.
    std::vector<std::thread> threads;
    for (auto& ending : endings) {
        ending.data = folder / ("data-" + std::to_string(&ending - endings.data()));
        fs::copy(signedIn, ending.data, fs::copy_options::recursive);
        threads.emplace_back([&, e = &ending] {
            engine::testing::ChildProgram app(velmora(e->data, {"--play", "toolkit_steps", "--input", e->script}), true);
            e->finished = app.ReadUntil("UICanvasGame.OnFinish:").has_value();
            if (e->finished && e->signal) app.Signal(e->signal);
            e->status = app.Wait();
            e->output = app.Output();
        });
    }
    for (auto& thread : threads) thread.join();

    int posts = 0;
    for (const auto& request : server.Requests())
        posts += request.method == "POST" && request.target.ends_with("/games/complete");
    EXPECT_EQ(posts, int(endings.size())) << "each finish posted its completion, held by the server";
    for (const auto& e : endings) {
        SCOPED_TRACE(e.how);
        ASSERT_TRUE(e.finished) << "the game did not finish:\n" << e.output;
        ASSERT_TRUE(e.status) << "the app did not end:\n" << e.output;
        EXPECT_TRUE(WIFEXITED(*e.status) && WEXITSTATUS(*e.status) == 0)
            << (WIFSIGNALED(*e.status) ? std::string("ended by ") + ::strsignal(WTERMSIG(*e.status))
                                       : "exit status " + std::to_string(WEXITSTATUS(*e.status)))
            << "\n" << e.output;
        EXPECT_EQ(e.output.find("Sanitizer"), std::string::npos) << "a sanitizer's report";
        EXPECT_EQ(e.output.find("runtime error:"), std::string::npos) << "a sanitizer's report";
        if (e.signal) EXPECT_THAT(e.output, HasSubstr("Stopping on SIGTERM"));
        else EXPECT_THAT(e.output, HasSubstr("Input script: played to the end"));
        EXPECT_THAT(RecordedPlays(e.data), ::testing::Contains("toolkit_steps")) << "the finished play is lost";
    }
}

TEST_F(ExecutableTest, HelpAndTheReadmeListEveryOption)
{
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_EQ(output, CommandLine::Usage());
    auto readme = engine::Files::Read(engine::testing::SourceDir() / "README.md");
    ASSERT_TRUE(readme);
    const std::string usage = CommandLine::Usage();
    int options = 0;
    for (size_t at = usage.find("  --"); at != std::string::npos; at = usage.find("  --", at + 1), ++options) {
        size_t end = usage.find_first_of(" \n", at + 2);
        std::string option = usage.substr(at + 2, end - at - 2);
        EXPECT_THAT(*readme, HasSubstr("`" + option)) << option << " is not in the README";
    }
    EXPECT_GT(options, 10);
}

} // namespace
} // namespace Velmora::Cli
