// The executable's frames: an unpaced run's frame ends once the work it handed off is done, so
// a script's frame counts mean the same on a loaded machine as on a fast one.
#include "app/cli/FrameLoop.h"
#include "app/cli/ScriptPlayer.h"

#include "engine/async/WorkerPool.h"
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
#include <memory>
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

} // namespace
} // namespace Velmora::Cli
