// The host's stop signals, each in a child process of its own (a death test), since a signal's
// handler and its bound hold for the whole process.
#include "engine/core/StopSignals.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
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

// In the child: a write handed to the writer on a disk that never answers (its forcing to the
// disk does not return), then SIGTERM. The next frame quits the application and the engine's end
// waits for the write; with `second`, another SIGTERM comes once the writer is stuck.
[[noreturn]] void StopWithTheDiskHeld(const std::filesystem::path& file, bool second, int boundSeconds)
{
    StopSignals::Install(boundSeconds);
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
        ::raise(SIGTERM);
        engine.Step(1.0f / 60.0f);
        if (!Application::IsQuitRequested()) std::_Exit(3);
        if (second)
            std::thread([] {
                while (!held) std::this_thread::yield();
                ::kill(::getpid(), SIGTERM);
            }).detach();
    }
    std::_Exit(0); // the write was not held
}

TEST_F(StopSignalsTest, ASecondSignalEndsAHeldDrainAtOnceByThatSignal)
{
    // Its bound is far off: only the second signal can end it soon.
    EXPECT_EXIT(StopWithTheDiskHeld(folder / "record.json", true, 120), ::testing::KilledBySignal(SIGTERM),
                "Stopping on SIGTERM: the app quits once its saves are written.*"
                "A second stop signal: the app ends at once");
}

TEST_F(StopSignalsTest, AHeldDrainEndsAtItsBoundWithStatus1AndALine)
{
    EXPECT_EXIT(StopWithTheDiskHeld(folder / "record.json", false, 1), ::testing::ExitedWithCode(1),
                "The app did not end within 1 s of the stop signal: it ends now, without the saves it had not yet "
                "written");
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
