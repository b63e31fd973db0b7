/*
 * Checks the toolkit's variables, game events and component singletons inside a running test
 * engine. Variables and events are driven by direct calls, with counters or a list of names
 * recording what reached the listeners. The singleton tests count hook calls in static members,
 * which outlive the components, and step frames so that starts and destructions take effect. Their
 * order matters: each block builds on the state that the one before it left.
 */
#include "apptoolkit/singletons/ComponentSingleton.h"
#include "apptoolkit/variables/GameEvent.h"
#include "apptoolkit/variables/Variable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/testing/EngineTest.h"

#include <climits>
#include <gmock/gmock.h>

using namespace PelloMi;

namespace {

class ToolkitTest : public engine::test::EngineTest {};

TEST_F(ToolkitTest, VariablesNotifyEveryChangeUnlessManual)
{
    IntVariable v;
    int updates = 0;
    auto counter = [&] { ++updates; };
    engine::Delegate<> listener(counter);
    v.OnUpdate().Add(listener);
    v.SetValue(3);
    v.SetValue(3);
    EXPECT_EQ(updates, 2) << "an unchanged value still notifies";
    // 3 + INT_MAX is 2 past the smallest int once it wraps, hence INT_MIN + 2.
    v.ApplyChange(INT_MAX);
    EXPECT_EQ(v.Value(), INT_MIN + 2) << "wraps on overflow";
    // Manual mode drops the new values as well as the notifications: neither 10 nor the added 1
    // arrives, and updates stays at 3 until InvokeUpdate is called by hand.
    v.SetManualMode(true);
    v.SetValue(10);
    v.ApplyChange(1);
    EXPECT_EQ(v.Value(), INT_MIN + 2);
    EXPECT_EQ(updates, 3);
    v.InvokeUpdate();
    EXPECT_EQ(updates, 4);
    StringVariable s;
    EXPECT_EQ(s.Value(), "");
    ColorVariable c;
    EXPECT_EQ(c.Value().a, 0);
}

TEST_F(ToolkitTest, GameEventCallsListenersLastRegisteredFirst)
{
    auto event = std::make_shared<GameEvent>();
    std::vector<std::string> order;
    std::vector<GameEventListener*> listeners;
    for (std::string name : {"L1", "L2", "L3"}) {
        auto* obj = engine::SceneObject::Create(name);
        // Kept inactive until event and response are set, because the listener registers itself
        // with _event when it becomes active.
        obj->SetActive(false);
        auto* l = obj->AddComponent<GameEventListener>();
        l->_event = event;
        // The name is captured by value, as the loop variable is gone when the event is raised.
        l->_response.Add([&order, name] { order.push_back(name); });
        obj->SetActive(true);
        listeners.push_back(l);
    }
    event->AddListener(listeners[0]); // a second add keeps one entry
    EXPECT_EQ(event->ListenerCount(), 3);
    event->Invoke();
    EXPECT_THAT(order, ::testing::ElementsAre("L3", "L2", "L1"));
    listeners[1]->SetEnabled(false);
    event->RemoveListener(listeners[1]); // absent now: harmless
    order.clear();
    event->Invoke();
    EXPECT_THAT(order, ::testing::ElementsAre("L3", "L1"));
}

struct Shelf : ComponentSingleton<Shelf> {
    static inline int awakened = 0, started = 0, destroyed = 0;
    void OnAwakened() override { ++awakened; }
    void OnStarted() override { ++started; }
    void OnDestroyed() override { ++destroyed; }
};

TEST_F(ToolkitTest, ComponentSingletonLifecycle)
{
    Shelf* first = Shelf::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneObject()->Name(), "__Shelf (Singleton)");
    EXPECT_EQ(Shelf::Instance(), first);
    EXPECT_EQ(Shelf::awakened, 1);
    Step();
    EXPECT_EQ(Shelf::started, 1);

    // A duplicate destroys itself without hooks; its object stays.
    auto* other = engine::SceneObject::Create("Other");
    // The Ref turns false once the duplicate is destroyed, where a plain pointer would dangle.
    engine::Ref<Shelf> duplicate(other->AddComponent<Shelf>());
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_NE(engine::SceneObject::Find("Other"), nullptr);
    EXPECT_EQ(Shelf::awakened, 1);

    // It survives scene loads.
    engine->GetRegistry().RegisterScene("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    Step();
    EXPECT_EQ(Shelf::Instance(), first);

    engine::Object::Destroy(first->GetSceneObject());
    Step();
    EXPECT_EQ(Shelf::destroyed, 1);
    EXPECT_TRUE(Shelf::IsDestroyed());
    EXPECT_EQ(Shelf::Instance(), nullptr) << "never created again";
    EXPECT_EQ(engine::SceneObject::Find("__Shelf (Singleton)"), nullptr);

    // A later scene's own instance registers itself without running the hooks again.
    auto* replacement = engine::SceneObject::Create("Replacement")->AddComponent<Shelf>();
    Step();
    EXPECT_EQ(Shelf::Instance(), replacement);
    EXPECT_EQ(Shelf::awakened, 1);
    EXPECT_EQ(Shelf::started, 1);
}

// A type of its own, so its count starts at 0 whatever was done to Shelf.
struct Counter : ComponentSingleton<Counter> {
    static inline int awakened = 0;
    void OnAwakened() override { ++awakened; }
};

TEST_F(ToolkitTest, ASingletonDestroyedUnderOneEngineIsMadeAfreshUnderTheNext)
{
    auto* first = Counter::Instance();
    ASSERT_NE(first, nullptr);
    Step();
    engine::Object::Destroy(first->GetSceneObject());
    Step();
    // Under the same engine a destroyed singleton stays gone; this is the state that the restart
    // has to clear.
    ASSERT_EQ(Counter::Instance(), nullptr);

    RestartEngine();
    EXPECT_FALSE(Counter::IsDestroyed());
    EXPECT_FALSE(Counter::IsAwakened());
    auto* next = Counter::Instance();
    ASSERT_NE(next, nullptr) << "a new run has its own instance";
    EXPECT_TRUE(Counter::IsAwakened());
    // The count is static and spans both engines: one call before the restart and one after it.
    EXPECT_EQ(Counter::awakened, 2) << "and its hooks run again";
}

} // namespace
