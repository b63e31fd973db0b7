#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace engine::test {

// A fresh engine per test, the persistent data folder in a new temporary folder, the console
// log silenced and captured. Frames are stepped at 60 per second by default. Each frame ends
// once the work it handed off is done (HandedOffWork: the worker pool's jobs, the writer
// thread's files), as an unpaced run of the app's frames do: a routine that goes on when its
// file is stored takes as many frames on a busy disk as on a fast one, so a bound in frames
// means the same on any machine.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    void Step(int frames = 1, float dt = kFrame) { engine->Run(frames, dt); }
    // Steps until `done` holds (at most `maxFrames`); true when it held. Frames stepped while a
    // request to this machine (a test's own server, a file) is in flight are not counted: how
    // many frames a server's answer takes depends on the machine's load, not on the app.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000, float dt = kFrame);
    // One frame; true when it counts against a bound in frames, as StepUntil counts them.
    bool StepCounted(float dt = kFrame);
    // Makes a fresh engine (a restart of the app) over the same data folder.
    void RestartEngine();
    // The engine of the test, with its end-of-frame wait for the work handed off.
    std::unique_ptr<Engine> MakeEngine();
    // Off for a test that holds the writer thread (or a pool job) itself while frames go on.
    bool settleWritesEachFrame = true;
    // Frames not counted so far because a local request was in flight (see StepCounted).
    int uncountedFrames = 0;

    std::unique_ptr<Engine> engine;
    std::unique_ptr<LogCapture> log;
    std::filesystem::path dataDir;
};

// A new empty temporary folder in the program's own (ProgramFolder), removed by the caller, or
// with the program's when it ends.
std::filesystem::path MakeTempDir(const std::string& prefix);

} // namespace engine::test
