// What still waits when the engine ends. A service's routine that waits on a request, a delay,
// a condition or a worker's result goes on, once its wait ends, into the scene objects it
// serves; at the engine's end those go first, so no routine may go on past its wait then.
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/Gate.h"
#include "engine/testing/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// A scene object's behaviour that a routine serves; its end runs `onDestroy`.
class Served : public Behaviour {
public:
    int value = 7;
    std::function<void()> onDestroy;

protected:
    void OnDestroy() override
    {
        if (onDestroy) onDestroy();
    }
};

// What a routine did past its wait.
struct PastTheWait {
    bool ran = false;
    int read = 0;
};

// Waits on `wait` (its end or its failure alike), then reads its object, as the upload's retry
// shows the screen blocker once its post has failed. `held` and `kept` live as long as the
// frame does.
template <class Wait, class Kept = std::nullptr_t>
Task<> ServeAfter(Served* served, std::shared_ptr<PastTheWait> past, std::shared_ptr<int> held, Wait wait,
                  Kept kept = nullptr)
{
    try {
        co_await wait;
    } catch (...) {
    }
    past->ran = true;
    past->read = served->value + *held;
    (void)kept;
}

Task<> DelayWithin()
{
    auto wait = Tasks::Delay(100.0f);
    co_await wait;
}

class EngineEndTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A worker's job is held while frames go on.
        settleWritesEachFrame = false;
        srv.Start();
    }
    void TearDown() override
    {
        srv.Stop();
        EngineTest::TearDown();
    }
    TestServer srv;
};

TEST_F(EngineEndTest, NoRoutineGoesOnPastItsWaitIntoAnObjectTheEndDestroyed)
{
    struct Case {
        const char* what;
        std::function<Task<>(Served*, std::shared_ptr<PastTheWait>, std::shared_ptr<int>, TestServer&)> start;
    };
    const std::vector<Case> cases = {
        {"a delay",
         [](Served* s, auto past, auto held, TestServer&) { return ServeAfter(s, past, held, Tasks::Delay(100.0f)); }},
        {"a wait until",
         [](Served* s, auto past, auto held, TestServer&) {
             return ServeAfter(s, past, held, Tasks::WaitUntil([] { return false; }));
         }},
        {"a task that waits on a delay",
         [](Served* s, auto past, auto held, TestServer&) { return ServeAfter(s, past, held, DelayWithin()); }},
        {"a worker's result",
         [](Served* s, auto past, auto held, TestServer&) {
             // Its result comes back at the engine's end: the object's end lets the job finish.
             auto gate = std::make_shared<Gate>();
             s->onDestroy = [gate] { gate->Open(); };
             auto result = Engine::Current().Service<WorkerPool>().Run([gate] {
                 gate->Pass();
                 return 1;
             });
             return ServeAfter(s, past, held, result);
         }},
        {"a request's task",
         [](Served* s, auto past, auto held, TestServer& server) {
             return ServeAfter(s, past, held, WebRequest::Get(server.Url("/hang"))->SendAsync());
         }},
        {"a request's task that could still be canceled",
         [](Served* s, auto past, auto held, TestServer& server) {
             auto token = GetCancellationTokenOnDestroy(s->GetSceneObject());
             return ServeAfter(s, past, held, WebRequest::Get(server.Url("/hang"))->SendAsync(token));
         }},
        {"a completion source only the routine itself holds",
         [](Served* s, auto past, auto held, TestServer&) {
             // As a load keeps the sources of the routines waiting on it, and they keep the load.
             TaskCompletionSource<> source;
             return ServeAfter(s, past, held, source.GetTask(), source);
         }},
        {"a wait begun by its object's own end",
         [](Served* s, auto past, auto held, TestServer&) {
             // Begun once the end is under way, the way an object's going may start a routine;
             // its wait ends as the services go.
             auto outcome = std::make_shared<TaskCompletionSource<>>();
             s->onDestroy = [s, past, held, outcome] {
                 auto routine = ServeAfter(s, past, held, Tasks::Delay(100.0f));
                 routine.OnCompleted([outcome, routine] {
                     if (routine.IsCanceled()) outcome->TrySetCanceled();
                     else outcome->TrySetResult();
                 });
             };
             return outcome->GetTask();
         }},
        {"a request's sending",
         [](Served* s, auto past, auto held, TestServer& server) {
             return ServeAfter(s, past, held, WebRequest::Get(server.Url("/hang"))->SendWebRequest());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* served = SceneObject::Create("Served")->AddComponent<Served>();
        auto past = std::make_shared<PastTheWait>();
        auto held = std::make_shared<int>(1);
        std::weak_ptr<int> frame = held;
        auto routine = c.start(served, past, std::move(held), srv);
        Step(3);
        ASSERT_FALSE(routine.IsCompleted()) << "the routine waits";

        RestartEngine();
        EXPECT_FALSE(past->ran) << "the routine went on past its wait after its object was gone";
        EXPECT_TRUE(frame.expired()) << "the routine's frame is kept after the engine went";
        EXPECT_TRUE(routine.IsCanceled()) << "what awaits the routine waits for ever";
    }
}

// A routine waiting at the end lets go of its frame before the scenes go: what its locals hold
// (a share that reads its object on release, as a tile's icon share does) still finds the
// object there.
TEST_F(EngineEndTest, AWaitingRoutinesFrameLetsGoBeforeItsObjectIsDestroyed)
{
    auto order = std::make_shared<std::vector<std::string>>();
    auto* served = SceneObject::Create("Served")->AddComponent<Served>();
    served->onDestroy = [order] { order->push_back("object destroyed"); };
    std::shared_ptr<void> share(nullptr, [order](void*) { order->push_back("frame let go"); });
    auto past = std::make_shared<PastTheWait>();
    TaskCompletionSource<> never;
    auto routine = ServeAfter(served, past, std::make_shared<int>(1), never.GetTask(), std::move(share));
    Step(3);
    ASSERT_FALSE(routine.IsCompleted());

    RestartEngine();
    EXPECT_EQ(*order, (std::vector<std::string>{"frame let go", "object destroyed"}));
    EXPECT_FALSE(past->ran);
}

} // namespace
} // namespace engine::test
