// Engines made one after another (a restart of the app, tests that make engines in turn): each
// has its own frame thread and its own posted work.
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Engine;
using engine::FramePhase;

constexpr float kFrame = 1.0f / 60.0f;

TEST(EngineTurnTest, AnEngineMadeOnAnotherThreadAfterOneWentPostsToItsOwnFrameThread)
{
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> firstRan;
    {
        Engine first;
        // Posted by its frame thread after the frame's posted-work step: it waits for the next
        // step, which the engine's going runs.
        first.AddPhaseCallback(FramePhase::LateUpdate, [&] { first.Post([&] { firstRan.push_back("late"); }); });
        first.Step(kFrame);
        EXPECT_TRUE(firstRan.empty());
    }
    EXPECT_EQ(firstRan, std::vector<std::string>{"late"}) << "what the first engine left runs as it goes";

    // The second engine's frames run on a thread of its own. During its first frame its own
    // thread posts (in Update, before the posted-work step) and so does this thread, the first
    // engine's frame thread, which is no frame thread now.
    std::mutex mutex;
    std::condition_variable changed;
    bool inFrame = false, posted = false;
    Engine* second = nullptr;
    int frame = 0; // the second engine's, on its thread
    std::vector<std::pair<int, std::string>> ran; // frame, what
    std::vector<std::thread::id> ranOn;
    std::thread frames([&] {
        Engine made;
        second = &made;
        auto record = [&](std::string what) {
            ran.emplace_back(frame, std::move(what));
            ranOn.push_back(std::this_thread::get_id());
        };
        made.AddPhaseCallback(FramePhase::Update, [&] {
            if (frame != 1) return;
            made.Post([&] { record("own thread"); });
            std::unique_lock lock(mutex);
            inFrame = true;
            changed.notify_all();
            changed.wait(lock, [&] { return posted; });
        });
        for (frame = 1; frame <= 3; ++frame) made.Step(kFrame);
        second = nullptr;
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return inFrame; });
        second->Post([&] { ran.emplace_back(frame, "main thread"); });
        posted = true;
        changed.notify_all();
    }
    frames.join();

    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[0], (std::pair<int, std::string>{1, "own thread"})) << "its own thread's work runs in the frame";
    EXPECT_EQ(ran[1], (std::pair<int, std::string>{2, "main thread"})) << "another thread's waits for the next frame";
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_NE(ranOn[0], mainThread);
    EXPECT_EQ(firstRan.size(), 1u) << "the first engine's work ran once";
}

} // namespace
