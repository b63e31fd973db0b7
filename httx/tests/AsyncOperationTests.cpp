/*
 * Checks operations that finish at once or later, a queue that hands each step the operation its
 * predecessor returned, and the helpers that read a typed result out of an operation. No network
 * or engine is involved: a MutableAsyncOperation stands for work that ends later. Calling Complete
 * on it runs the rest of the queue inside that call, so the checks can follow on the next line
 * without waiting.
 */
#include "httx/Requests/Awaiters/Async/AsyncExtensions.h"
#include "httx/Requests/Awaiters/Async/AsyncOperationQueue.h"
#include "httx/Requests/Awaiters/Async/CompleteAsyncOperation.h"

#include <gtest/gtest.h>

namespace {

using namespace Httx;
using namespace Httx::Requests::Awaiters::Async;

// No operation here ever holds this type, so asking for it forces a type mismatch, and its name
// must appear in the error text.
struct Record {
    int x = 0;
};

TEST(CompleteAsyncOperation, CallsItsCallbackInsideTheConstructor)
{
    int calls = 0;
    CompleteAsyncOperation op(42, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(op.Done());
    EXPECT_EQ(op.Progress(), 1.0f);
    EXPECT_EQ(std::any_cast<int>(op.Result()), 42);
}

TEST(AsyncOperationQueue, StepsThatFinishAtOnceAreDoneBeforeCreateReturns)
{
    // Collects each step's input. For steps 1, 2 and 3 it ends as null, the operation of 1 and the
    // operation of 2; the operation of 3 goes to no step and becomes the queue's own result.
    std::vector<AsyncOperationPtr> seen;
    auto step = [&](int value) {
        // The value is captured by copy because the parameter of the outer lambda is gone when the
        // queue calls the step.
        return [&seen, value](const AsyncOperationPtr& previous) -> AsyncOperationPtr {
            seen.push_back(previous);
            return std::make_shared<CompleteAsyncOperation>(value);
        };
    };
    auto queue = AsyncOperationQueue::Create({step(1), step(2), step(3)});
    EXPECT_TRUE(queue->Done());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], nullptr);
    EXPECT_EQ(std::any_cast<int>(seen[1]->Result()), 1);
    EXPECT_EQ(std::any_cast<int>(seen[2]->Result()), 2);
    EXPECT_EQ(std::any_cast<int>(queue->Result()), 3);
}

TEST(AsyncOperationQueue, StepReturningItsInputEndsWithThatResult)
{
    auto queue = AsyncOperationQueue::Create({
        [](const AsyncOperationPtr&) -> AsyncOperationPtr { return std::make_shared<CompleteAsyncOperation>(std::string("a")); },
        [](const AsyncOperationPtr& previous) { return previous; },
    });
    EXPECT_TRUE(queue->Done());
    EXPECT_EQ(std::any_cast<std::string>(queue->Result()), "a");
}

TEST(AsyncOperationQueue, EmptyQueueIsDoneWithNothing)
{
    auto queue = AsyncOperationQueue::Create({});
    EXPECT_TRUE(queue->Done());
    // The result is an empty std::any, so casting it would throw; callers must test has_value
    // first.
    EXPECT_FALSE(queue->Result().has_value());
    EXPECT_EQ(queue->Progress(), 1.0f);
}

TEST(AsyncOperationQueue, WaitsForALaterCompletionAndPassesItOn)
{
    auto pending = std::make_shared<MutableAsyncOperation>();
    AsyncOperationPtr received;
    int completions = 0;
    auto queue = AsyncOperationQueue::Create({
        [&](const AsyncOperationPtr&) -> AsyncOperationPtr { return pending; },
        [&](const AsyncOperationPtr& previous) -> AsyncOperationPtr {
            received = previous;
            return std::make_shared<CompleteAsyncOperation>(7);
        },
    });
    queue->OnComplete().Add([&] { ++completions; });
    EXPECT_FALSE(queue->Done());
    pending->SetProgress(0.5f);
    // With the first of two steps half done the queue shows that step's 0.5, not 0.25 of the
    // whole.
    EXPECT_EQ(queue->Progress(), 0.5f);
    pending->Complete(std::string("fetched"));
    EXPECT_TRUE(queue->Done());
    EXPECT_EQ(received, pending);
    EXPECT_EQ(std::any_cast<int>(queue->Result()), 7);
    EXPECT_EQ(completions, 1);
}

TEST(AsyncOperationQueue, ALaterStepThatRaisesEndsTheQueueWithItsError)
{
    auto pending = std::make_shared<MutableAsyncOperation>();
    auto queue = AsyncOperationQueue::Create({
        [&](const AsyncOperationPtr&) -> AsyncOperationPtr { return pending; },
        [](const AsyncOperationPtr&) -> AsyncOperationPtr { throw std::runtime_error("step failed"); },
    });
    // The second step throws inside this call, yet the exception does not leave Complete: the
    // queue ends and keeps it in Error.
    pending->Complete(1);
    EXPECT_TRUE(queue->Done());
    ASSERT_TRUE(queue->Error());
    EXPECT_THROW(std::rethrow_exception(queue->Error()), std::runtime_error);
}

TEST(AsyncOperationQueue, AFirstStepThatRaisesReachesTheCaller)
{
    // The first step runs inside Create, before the caller has a queue whose Error it could read,
    // so the exception passes straight through.
    EXPECT_THROW(AsyncOperationQueue::Create({[](const AsyncOperationPtr&) -> AsyncOperationPtr {
                     throw std::runtime_error("at once");
                 }}),
                 std::runtime_error);
}

TEST(AsyncExtensions, SafeAndUnsafeResults)
{
    AsyncOperationPtr text = std::make_shared<CompleteAsyncOperation>(std::string("hello"));
    // The unsafe form never raises here: a wrong type or a null operation gives the default value
    // of the requested type.
    EXPECT_EQ(AsyncExtensions::UnsafeResult<std::shared_ptr<Record>>(text), nullptr);
    EXPECT_EQ(AsyncExtensions::UnsafeResult<std::string>(nullptr), "");
    EXPECT_EQ(AsyncExtensions::SafeResult<std::string>(text), "hello");
    try {
        AsyncExtensions::SafeResult<std::shared_ptr<Record>>(text);
        FAIL() << "no error";
    } catch (const InvalidCastException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("can't cast operation CompleteAsyncOperation result of type ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find(" to shared_ptr<Record>"), std::string::npos) << e.what();
        EXPECT_TRUE(e.Inner());
    }
    // An empty result is not a mismatch: even the safe form turns it into a null pointer.
    AsyncOperationPtr none = std::make_shared<CompleteAsyncOperation>(std::any());
    EXPECT_EQ(AsyncExtensions::SafeResult<std::shared_ptr<Record>>(none), nullptr);
}

} // namespace
