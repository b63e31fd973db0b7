// The host's stop signals, each in a child process of its own (a death test), since a signal's
// handler and its bound hold for the whole process.
#include "engine/core/StopSignals.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

class StopSignalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        folder = test::MakeTempDir("stop-signals");
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

enum class Ending { Exit, Stop, StopThenAnother };

// In the child: a write handed to the writer on a disk that never answers (its forcing to the
// disk does not return), then the engine's end: by itself, or after SIGTERM (the next frame
// quits the application); with `StopThenAnother`, another SIGTERM comes once the writer is stuck.
[[noreturn]] void EndWithTheDiskHeld(const std::filesystem::path& file, Ending ending, int boundSeconds,
                                     int sameStopMs = StopSignals::kSameStopMs)
{
    StopSignals::Install(boundSeconds, sameStopMs);
    static std::atomic<bool> held{false};
    auto operations = Files::SystemOperations();
    operations.fsync = [](int) {
        held = true;
        for (;;) ::pause();
        return 0;
    };
    Files::ScopedOperations stuck(operations);
    {
        Engine engine;
        BackgroundWrites::Write(file, "a finished play");
        if (ending != Ending::Exit) ::raise(SIGTERM);
        engine.Step(1.0f / 60.0f);
        if (Application::IsQuitRequested() != (ending != Ending::Exit)) std::_Exit(3);
        if (ending == Ending::StopThenAnother)
            std::thread([] {
                while (!held) std::this_thread::yield();
                ::kill(::getpid(), SIGTERM);
            }).detach();
    }
    std::_Exit(0); // the write was not held
}

TEST_F(StopSignalsTest, ASecondSignalEndsAHeldDrainAtOnceByThatSignal)
{
    // Its bound is far off: only the second signal can end it soon. No time counts as the same
    // stop, so the second is a person's however soon it comes.
    EXPECT_EXIT(EndWithTheDiskHeld(folder / "record.json", Ending::StopThenAnother, 120, 0),
                ::testing::KilledBySignal(SIGTERM),
                "Stopping on SIGTERM: the app quits once its saves are written.*"
                "A second stop signal: the app ends at once");
}

TEST_F(StopSignalsTest, AHeldDrainEndsAtItsBoundWithStatus1AndALine)
{
    EXPECT_EXIT(EndWithTheDiskHeld(folder / "record.json", Ending::Stop, 1), ::testing::ExitedWithCode(1),
                "The app did not end within 1 s of the stop signal: it ends now, without the saves it had not yet "
                "written");
}

// The app's own end (its script played, its frames run, its window closed) waits for the files
// handed to the writer as long as a stop does, and no longer.
TEST_F(StopSignalsTest, AHeldWriteEndsTheEnginesEndAtTheBoundWithStatus1AndALine)
{
    EXPECT_EXIT(EndWithTheDiskHeld(folder / "record.json", Ending::Exit, 1), ::testing::ExitedWithCode(1),
                "The app did not end within 1 s of its exit: it ends now, without the saves it had not yet written");
}

// `timeout`, a shell's job control and a service manager send one stop to the process and to
// its group (a service manager may add SIGHUP): the app meets it twice at once, and it is one
// stop, its saves written, the app ending by itself. The second may come on another thread
// while the first is still being noted, before its time is known.
TEST_F(StopSignalsTest, OneStopSentTwiceAtOnceEndsAsOneStop)
{
    struct Case {
        int first, then;
        bool whileNoted; // the second sent from another thread while the first's handler notes it
    };
    static std::atomic<int> second{0};
    static std::atomic<bool> asked{false}, sent{false};
    for (const Case c : {Case{SIGTERM, SIGTERM, false}, Case{SIGINT, SIGINT, false}, Case{SIGTERM, SIGHUP, false},
                         Case{SIGTERM, SIGTERM, true}, Case{SIGTERM, SIGHUP, true}}) {
        SCOPED_TRACE(std::string(::sigabbrev_np(c.first)) + " then " + ::sigabbrev_np(c.then) +
                     (c.whileNoted ? " while the first is noted" : ""));
        const auto file =
            folder / ("record-" + std::to_string(c.then) + (c.whileNoted ? "-noted" : "") + ".json");
        auto child = [&] {
            StopSignals::Install();
            {
                Engine engine;
                BackgroundWrites::Write(file, "a finished play");
                if (c.whileNoted) {
                    second = c.then;
                    std::thread sender([] {
                        while (!asked) std::this_thread::yield();
                        ::raise(second); // on this thread: handled before it returns
                        sent = true;
                    });
                    StopSignals::SetWhileNoting([] {
                        asked = true;
                        while (!sent) {
                        }
                    });
                    ::raise(c.first);
                    sender.join();
                } else {
                    ::raise(c.first);
                    ::raise(c.then);
                }
                engine.Step(1.0f / 60.0f);
                if (!Application::IsQuitRequested()) std::_Exit(3);
            }
            std::_Exit(Files::Read(file) == "a finished play" ? 0 : 4);
        };
        EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), std::string("Stopping on SIG") + ::sigabbrev_np(c.first));
    }
}

// The stop is taken once: the frame after the signal quits and says so, and no later frame, nor
// an engine made after it, quits or says it again.
TEST_F(StopSignalsTest, AStopIsTakenOnceHoweverManyFramesFollow)
{
    auto child = [] {
        StopSignals::Install();
        LogCapture log;
        bool quit = false;
        {
            Engine engine;
            ::raise(SIGTERM);
            engine.Run(30, 1.0f / 60.0f);
            quit = Application::IsQuitRequested();
        }
        Engine next;
        next.Run(30, 1.0f / 60.0f);
        const bool quitAgain = Application::IsQuitRequested();
        const int said = log.Count("Stopping on SIGTERM");
        std::fprintf(stderr, "quit %d, said %d times, quit again %d\n", int(quit), said, int(quitAgain));
        std::_Exit(quit && said == 1 && !quitAgain ? 0 : 1);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "quit 1, said 1 times, quit again 0");
}

// nohup, or a job started in the background: the signal that the process was started ignoring
// does not stop it; the others do.
TEST_F(StopSignalsTest, ASignalIgnoredAtTheStartStaysIgnored)
{
    auto child = [] {
        std::signal(SIGHUP, SIG_IGN);
        StopSignals::Install();
        Engine engine;
        ::raise(SIGHUP);
        engine.Step(1.0f / 60.0f);
        const bool ignored = !Application::IsQuitRequested() && StopSignals::Received() == 0;
        ::raise(SIGINT);
        engine.Step(1.0f / 60.0f);
        std::_Exit(ignored && Application::IsQuitRequested() && StopSignals::Received() == SIGINT ? 0 : 1);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "Stopping on SIGINT");
}

} // namespace
} // namespace engine
