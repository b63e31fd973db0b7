// A frame that ends once the work it handed off is done: the writer thread's files and the worker
// pool's jobs, including the jobs a finished write hands on to the pool.
#include "engine/async/HandedOffWork.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

class HandedOffWorkTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        settleWritesEachFrame = false; // only the hook under test settles the frames
    }
};

// Each frame stores a file whose completion, on the writer thread, hands the pool a read of the
// file back (as a cache stores a download and then decodes it from the disk): when the frame ends
// both are done, the file whole on the disk and its read-back run over what was stored.
TEST_F(HandedOffWorkTest, AFrameEndsOnceAWritesReadBackThatItHandedToThePoolHasRun)
{
    const int hook = HandedOffWork::FinishEachFrame(*engine);
    auto& pool = engine->Service<WorkerPool>();
    struct ReadBack {
        std::mutex mutex;
        std::vector<std::string> contents; // what each read-back found, in the order they ran
    };
    auto reads = std::make_shared<ReadBack>();
    int frame = 0;
    auto contentOf = [](int f) { return std::string(size_t(1 << 20), char('a' + f)); };
    const int handing = engine->AddPhaseCallback(FramePhase::Update, [&] {
        const auto path = dataDir / ("stored-" + std::to_string(frame) + ".bin");
        BackgroundWrites::Write(path, contentOf(frame), [&pool, reads, path](bool written) {
            if (!written) return;
            pool.Enqueue([reads, path] {
                const auto stored = Files::Read(path).value_or("");
                std::lock_guard lock(reads->mutex);
                reads->contents.push_back(stored);
            });
        });
    });
    for (; frame < 8; ++frame) {
        engine->Step(1.0f / 60.0f);
        {
            std::lock_guard lock(reads->mutex);
            ASSERT_EQ(reads->contents.size(), size_t(frame + 1)) << "frame " << frame << "'s read-back has run";
            EXPECT_EQ(reads->contents.back(), contentOf(frame)) << "frame " << frame << " read back what it stored";
        }
        EXPECT_EQ(Files::Read(dataDir / ("stored-" + std::to_string(frame) + ".bin")), contentOf(frame))
            << "frame " << frame << "'s file";
    }
    engine->RemovePhaseCallback(handing);
    engine->RemovePhaseCallback(hook);
}

} // namespace
} // namespace engine
