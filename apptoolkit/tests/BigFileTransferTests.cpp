/*
 * Exercises background file writes end to end: a component is added, writes are started through a
 * static call, and the results are read from the disk, the log and the component. Callbacks run on
 * worker threads, so the tests join the workers before reading what a callback left behind. The
 * unload count and the cleared entries are checked after a few engine frames as well. Two tests
 * cover writes that share a path, where the order of issue has to hold for both the file's content
 * and the callbacks.
 */
#include "apptoolkit/legacy/BigFileTransfer.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>
#include <thread>

using namespace PelloMi;

namespace {

class BigFileTransferTest : public engine::test::EngineTest {
protected:
    // Must run before the first write of a test that expects success: the static write call looks
    // up a component by itself and reports failure if there is none.
    BigFileTransfer* Make() { return engine::SceneObject::Create("Writer")->AddComponent<BigFileTransfer>(); }
    std::shared_ptr<const std::vector<uint8_t>> Bytes(size_t n, uint8_t v)
    {
        return std::make_shared<const std::vector<uint8_t>>(n, v);
    }
};

TEST_F(BigFileTransferTest, WritesOnAWorkerCallsBackOnceAndCleansUp)
{
    auto* writer = Make();
    // Adding the component renames its object from "Writer"; the scene-change test below finds the
    // first object by this new name.
    EXPECT_EQ(writer->GetSceneObject()->Name(), "BigFileTransfer1");
    auto path = (dataDir / "big.bin").string();
    std::atomic<int> calls{0};
    std::atomic<bool> result{false};
    // Not atomic, unlike its neighbours: the worker writes it and the test reads it only after
    // JoinWorkers has ordered the two.
    std::thread::id callbackThread;
    // The counter is not reset per test, so only the difference from this starting value is
    // compared.
    const int unloadsBefore = engine::Resources::UnloadCount();
    BigFileTransfer::WriteAllBytesAsync(Bytes(1 << 20, 7), path, [&](bool ok) {
        callbackThread = std::this_thread::get_id();
        result = ok;
        ++calls;
    });
    // The callback captures locals by reference, so the worker has to be finished before they are
    // read or go out of scope.
    writer->JoinWorkers();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result);
    EXPECT_NE(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(engine::Files::Read(path)->size(), size_t(1 << 20));
    Step(3);
    EXPECT_EQ(engine::Resources::UnloadCount(), unloadsBefore + 1);
    EXPECT_FALSE(writer->HasEntries(path));
}

TEST_F(BigFileTransferTest, WithoutACallbackTheFileIsStillWrittenAndUnloadsFollow)
{
    auto* writer = Make();
    auto path = (dataDir / "quiet.bin").string();
    const int unloadsBefore = engine::Resources::UnloadCount();
    BigFileTransfer::WriteAllBytesAsync(Bytes(16, 1), path, nullptr);
    writer->JoinWorkers();
    Step(3);
    EXPECT_TRUE(engine::Files::Read(path).has_value());
    EXPECT_EQ(engine::Resources::UnloadCount(), unloadsBefore + 1);
}

TEST_F(BigFileTransferTest, WithoutAWriterComponentTheCallerHearsOfTheFailure)
{
    auto path = (dataDir / "nowriter.bin").string();
    std::atomic<int> falseCalls{0};
    BigFileTransfer::WriteAllBytesAsync(Bytes(8, 3), path, [&](bool ok) { falseCalls += ok ? 0 : 1; });
    // No join or frame comes first, so the callback must have run by the time the call returned.
    EXPECT_EQ(falseCalls, 1);
    EXPECT_FALSE(engine::Files::Read(path).has_value());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "BigFileTransfer: no instance for"));
}

TEST_F(BigFileTransferTest, AFailedWriteCallsBackWithFalseAndCleansUp)
{
    auto* writer = Make();
    // A regular file where the folder should be, outside the data folder (inside it the file
    // would be set aside and the folder made): the write cannot happen.
    const auto outside = engine::test::MakeTempDir("big-file-blocked");
    engine::Files::WriteAtomic(outside / "blocker", "x");
    auto path = (outside / "blocker" / "out.bin").string();
    std::atomic<int> falseCalls{0};
    BigFileTransfer::WriteAllBytesAsync(Bytes(8, 2), path, [&](bool ok) { falseCalls += ok ? 0 : 1; });
    writer->JoinWorkers();
    Step(3);
    EXPECT_EQ(falseCalls, 1);
    EXPECT_FALSE(writer->HasEntries(path));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Data Not Saved"));
}

TEST_F(BigFileTransferTest, WritesToOnePathApplyInTheOrderIssuedAndTheLastStays)
{
    auto* writer = Make();
    auto path = (dataDir / "shared.bin").string();
    // Thread timing differs from run to run, so one round could pass by luck. Each round reuses
    // the path and ends without entries for it, so the next starts its ordering afresh.
    for (int round = 0; round < 8; ++round) {
        std::atomic<int> ok{0};
        std::mutex orderMutex;
        std::vector<int> order;
        // Later writes are smaller, so a later one left to itself would finish first.
        for (int i = 0; i < 6; ++i)
            BigFileTransfer::WriteAllBytesAsync(Bytes(size_t(6 - i) * 128 * 1024, uint8_t('a' + i)), path, [&, i](bool s) {
                ok += s;
                // The vector is shared by callbacks on several workers, while i is captured by
                // value because the loop variable has moved on by the time they run.
                std::lock_guard lock(orderMutex);
                order.push_back(i);
            });
        writer->JoinWorkers();
        Step(3);
        EXPECT_EQ(ok, 6);
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5})) << "round " << round;
        // Write 0 is 6 * 128 KiB of 'a' and write 5 is 128 KiB of 'f'. The size shows a leftover
        // tail from a longer write, the search any foreign byte.
        auto content = engine::Files::Read(path).value();
        ASSERT_EQ(content.size(), 128u * 1024) << "round " << round;
        EXPECT_EQ(content.find_first_not_of('f'), std::string::npos) << "round " << round << ": the last write's bytes only";
        EXPECT_FALSE(writer->HasEntries(path));
    }
}

// An earlier write's callback held until the later write to the same path has replaced the file
// and waits to report: the later callback runs only once the earlier one has returned.
TEST_F(BigFileTransferTest, ALaterWritesCallbackWaitsForTheEarlierOnesToReturn)
{
    auto* writer = Make();
    auto path = (dataDir / "turns.bin").string();
    std::mutex m;
    std::condition_variable changed;
    bool laterWaits = false, laterCalled = false, heldInTime = false;
    std::vector<std::string> order;
    // Set before the writes start, so that no wait is missed. Ticket 1 is the second write; other
    // tickets are ignored.
    writer->onWaitingToReport = [&](const std::string&, uint64_t ticket) {
        if (ticket != 1) return;
        {
            std::lock_guard lock(m);
            laterWaits = true;
        }
        changed.notify_all();
    };
    BigFileTransfer::WriteAllBytesAsync(Bytes(64, 'a'), path, [&](bool) {
        // The wait releases the mutex, which lets the hook and the later callback set their flags.
        // Either flag ends it, so a broken order fails at once through the order check instead of
        // using up the bound.
        std::unique_lock lock(m);
        // The bound is only there so a broken order cannot hang the suite.
        heldInTime = changed.wait_for(lock, std::chrono::seconds(60), [&] { return laterWaits || laterCalled; });
        order.push_back("earlier");
    });
    BigFileTransfer::WriteAllBytesAsync(Bytes(32, 'b'), path, [&](bool) {
        {
            std::lock_guard lock(m);
            laterCalled = true;
            order.push_back("later");
        }
        changed.notify_all();
    });
    writer->JoinWorkers();
    Step(3);
    EXPECT_TRUE(heldInTime);
    EXPECT_TRUE(laterWaits) << "the later write waited for the earlier callback";
    EXPECT_EQ(order, (std::vector<std::string>{"earlier", "later"}));
    EXPECT_EQ(engine::Files::Read(path).value(), std::string(32, 'b'));
    EXPECT_FALSE(writer->HasEntries(path));
    // The hook refers to this test's locals and must not outlive them.
    writer->onWaitingToReport = nullptr;
}

TEST_F(BigFileTransferTest, ALaterComponentBecomesTheInstanceButIsNotKept)
{
    Make();
    // The second component is created by the scene's own setup, while the first is already the
    // instance.
    engine->GetRegistry().RegisterScene("Later", [](engine::Scene&) {
        engine::SceneObject::Create("Second")->AddComponent<BigFileTransfer>();
    });
    engine::SceneManager::LoadScene("Later");
    Step();
    auto* second = BigFileTransfer::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetSceneObject()->Name(), "Second");
    EXPECT_NE(second->GetSceneObject()->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
    // The first object is still found after the scene change, although it no longer provides the
    // instance.
    EXPECT_NE(engine::SceneObject::Find("BigFileTransfer1"), nullptr);
}

} // namespace
