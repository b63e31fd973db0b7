// The executable's frames: an unpaced run's frame ends once the work it handed off is done, so
// a script's frame counts mean the same on a loaded machine as on a fast one.
#include "app/cli/FrameLoop.h"
#include "app/cli/ScriptPlayer.h"

#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestServer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace Velmora::Cli {
namespace {

class FrameLoopTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        settleWritesEachFrame = false; // the loop's own frames only
    }
};

TEST_F(FrameLoopTest, OnlyAHeadlessRunWithAFrameCountIsUnpaced)
{
    struct Case {
        int frames;
        bool window, paced;
    };
    for (const Case& c : {Case{-1, false, true}, Case{-1, true, true}, Case{600, true, true}, Case{600, false, false}}) {
        CommandLine options;
        options.frames = c.frames;
        options.window = c.window;
        FrameLoop loop(*engine, options);
        EXPECT_EQ(loop.Paced(), c.paced) << "frames " << c.frames << (c.window ? ", window" : "");
    }
}

// A save handed to the writer during frame k is on the disk when frame k ends, and a job
// handed to the worker pool has run: its result comes back in frame k + 1, as in every run.
TEST_F(FrameLoopTest, AnUnpacedFrameEndsOnceItsSaveIsOnTheDiskAndItsPoolJobHasRun)
{
    CommandLine options;
    options.frames = 20;
    FrameLoop loop(*engine, options);
    ASSERT_FALSE(loop.Paced());
    const auto path = dataDir / "save.json";
    auto& pool = engine->Service<engine::WorkerPool>();
    int frame = 0;
    auto jobsRun = std::make_shared<std::atomic<int>>(0);
    auto resultsBack = std::make_shared<int>(0);
    const int handing = engine->AddPhaseCallback(engine::FramePhase::Update, [&] {
        engine::BackgroundWrites::Write(path, std::string(256 * 1024, char('a' + frame)));
        pool.Enqueue([jobsRun] { ++*jobsRun; });
        auto job = pool.Run([] { return 1; });
        job.OnCompleted([resultsBack] { ++*resultsBack; });
    });
    for (; frame < 10; ++frame) {
        loop.Step();
        const auto stored = engine::Files::Read(path);
        ASSERT_TRUE(stored) << "frame " << frame;
        EXPECT_EQ(*stored, std::string(256 * 1024, char('a' + frame))) << "frame " << frame << "'s save, whole";
        EXPECT_EQ(jobsRun->load(), frame + 1) << "frame " << frame;
        EXPECT_EQ(*resultsBack, frame) << "frame " << frame << ": each result comes back the frame after";
    }
    engine->RemovePhaseCallback(handing);
}

// A --frames run whose script waits for a server's answer, held by the server for longer than the
// run's frames and the script's bound: the frames stepped while it is held wait for it and are not
// counted, so the script sees the answer when it comes, and the run does not end before.
TEST_F(FrameLoopTest, AScriptsUntilForAHeldAnswerSeesTheAnswerNotTheRunsFramesRunOut)
{
    engine::test::TestServer server;
    server.Start();
    engine::Screen::SetResolution(400, 300);
    auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // The answer shows on the screen, as a page filled from a server does.
    auto request = engine::WebRequest::Get(server.Url("/hang"));
    request->SendWebRequest()->OnCompleted([canvas](engine::WebRequestAsyncOperation& done) {
        if (done.GetWebRequest().GetResult() != engine::WebRequestResult::Success) return;
        auto* answer = engine::SceneObject::CreateWith<engine::RectTransform>("Answer", canvas->GetTransform());
        static_cast<engine::RectTransform*>(answer->GetTransform())->SetSizeDelta({100, 100});
        answer->AddComponent<engine::Image>();
    });

    CommandLine options;
    options.frames = 20;
    FrameLoop loop(*engine, options);
    ASSERT_FALSE(loop.Paced());
    ScriptPlayer player(InputScript::Parse("until Answer 10\n"), dataDir);
    // The server answers once the run has stepped more frames than both bounds.
    int stepped = 0;
    const int counting = engine->AddPhaseCallback(engine::FramePhase::EndOfFrame, [&] {
        if (++stepped == 40) server.Release();
    });
    loop.Run([&] { return !player.IsPlaying(); });
    engine->RemovePhaseCallback(counting);
    EXPECT_EQ(player.GetState(), ScriptPlayer::State::Finished) << player.Failure();
    EXPECT_TRUE(request->IsDone());
    EXPECT_GT(stepped, 40) << "the run went on while the answer was held";
}

// A request to this machine that never ends (a server that hangs, no time-out) does not hold a
// --frames run for ever: past kMostUncounted uncounted frames the frames count again and the run
// ends with its own. (The frame rate is raised so that the bound's frames pass in little time.)
TEST_F(FrameLoopTest, ARunWhoseLocalRequestNeverEndsEndsAfterTheBound)
{
    // The answer waits until the test has ended, however it ends.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    auto gate = std::make_shared<Gate>();
    engine::test::TestServer server;
    server.server.Get("/forever", [gate](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(gate->mutex);
        gate->opened.wait(lock, [&] { return gate->open; });
        res.set_content("late", "text/plain");
    });
    struct Opening {
        std::shared_ptr<Gate> gate;
        ~Opening()
        {
            {
                std::lock_guard lock(gate->mutex);
                gate->open = true;
            }
            gate->opened.notify_all();
        }
    } opening{gate};
    server.Start();
    struct Timeouts {
        float total = engine::WebRequest::DefaultTimeoutSeconds, idle = engine::WebRequest::DefaultIdleTimeoutSeconds;
        ~Timeouts()
        {
            engine::WebRequest::DefaultTimeoutSeconds = total;
            engine::WebRequest::DefaultIdleTimeoutSeconds = idle;
        }
    } timeouts;
    engine::WebRequest::DefaultTimeoutSeconds = 0;
    engine::WebRequest::DefaultIdleTimeoutSeconds = 0;
    engine::Application::SetTargetFrameRate(1'000'000);
    auto request = engine::WebRequest::Get(server.Url("/forever"));
    request->SendWebRequest();

    CommandLine options;
    options.frames = 5;
    FrameLoop loop(*engine, options);
    ASSERT_FALSE(loop.Paced());
    int stepped = 0;
    const int counting = engine->AddPhaseCallback(engine::FramePhase::EndOfFrame, [&] { ++stepped; });
    // A loop without the bound is stopped here instead of hanging the test.
    loop.Run([&] { return stepped > 3 * FrameLoop::kMostUncounted; });
    engine->RemovePhaseCallback(counting);
    EXPECT_FALSE(request->IsDone()) << "the request was held throughout";
    EXPECT_EQ(stepped, FrameLoop::kMostUncounted + 5) << "the bound's uncounted frames, then the run's five";
    request->Abort();
}

// An unpaced run keeps the frame rate while a request is in flight (the frames a script spends
// waiting for a server are that server's real time) and races through its frames when none is.
TEST_F(FrameLoopTest, AnUnpacedRunKeepsTheFrameRateOnlyWhileARequestIsInFlight)
{
    engine::test::TestServer server;
    server.Start();
    CommandLine options;
    options.frames = 1000;
    const auto period = std::chrono::microseconds(1000000 / 60);
    {
        FrameLoop loop(*engine, options);
        ASSERT_FALSE(loop.Paced());
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 60; ++i) loop.Step();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 30 * period) << "sixty frames with nothing in flight";
    }
    auto request = engine::WebRequest::Get(server.Url("/hang"));
    request->SendWebRequest();
    const auto start = std::chrono::steady_clock::now();
    FrameLoop loop(*engine, options);
    for (int i = 0; i < 6; ++i) loop.Step();
    EXPECT_GE(std::chrono::steady_clock::now() - start, 6 * period) << "six frames with a request in flight";
    EXPECT_FALSE(request->IsDone());
    server.Release();
    request->Abort();
}

} // namespace
} // namespace Velmora::Cli
