#pragma once
// A fresh engine, a real HTTP server on 127.0.0.1 (ephemeral port) and helpers that step the
// frame loop until an await ends.
#include "httx/Context.h"
#include "httx/Httx.h"

#include "engine/async/WorkerPool.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TestServer.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace httx_test {

// The engine's test server: a real HTTP server on 127.0.0.1 with an ephemeral port.
using LocalServer = engine::test::TestServer;

class HttxTest : public engine::test::EngineTest {
protected:
    static constexpr int kBigFrameCount = 5'000'000;

    void SetUp() override
    {
        EngineTest::SetUp();
        Httx::Context::SetInstance(nullptr);
    }
    void TearDown() override
    {
        server.Stop();
        if (auto ctx = Httx::Context::Instance()) Httx::Context::Builder(*ctx).Destroy();
        Httx::Context::SetInstance(nullptr);
        EngineTest::TearDown();
    }

    engine::WorkerPool& Pool() { return engine->Service<engine::WorkerPool>(); }

    // Steps the frames (letting the workers finish first) until `done` holds.
    bool Until(const std::function<bool()>& done)
    {
        return StepUntil(
            [&] {
                Pool().WaitIdle();
                return done();
            },
            kBigFrameCount);
    }

    // The default context with the given multiplier, ready.
    void InitDefault(std::int32_t multiplier = 1, std::function<void(Httx::Context::Builder&)> before = nullptr)
    {
        bool ready = false;
        Httx::Context::InitializeDefault(1, [&] { ready = true; }, std::move(before), multiplier);
        ASSERT_TRUE(Until([&] { return ready; }));
    }

    // Awaits a chain to its end; the task holds the result or the failure.
    template <class TChain>
    auto Run(std::shared_ptr<const TChain> chain) -> engine::Task<typename TChain::Result>
    {
        auto task = Httx::ToTask(std::move(chain));
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }));
        return task;
    }
    template <class TChain>
    auto Await(std::shared_ptr<const TChain> chain) -> typename TChain::Result
    {
        return Run(std::move(chain)).Result();
    }

    LocalServer server;
};

} // namespace httx_test
