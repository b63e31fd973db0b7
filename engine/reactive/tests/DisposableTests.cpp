/*
 * Tests how subscriptions end: through a CompositeDisposable that is disposed, cleared or leaves
 * its scope, and through an owner component or scene object that is destroyed. The tests hand a
 * Subscription over with AddTo, then push a value or ask the source for observers to see whether
 * the link is gone. The group tests run without an engine; the owner tests use the EngineTest
 * fixture, whose Step lets a deferred destruction take place.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::reactive {
namespace {

// Records each Dispose call as one log entry, so order and repeats can both be checked. The log is
// held by reference and must outlive the counter.
struct Counter final : IDisposable {
    explicit Counter(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Dispose() override { log.push_back(name); }
    std::vector<std::string>& log;
    std::string name;
};

TEST(CompositeDisposableTest, DisposesEverythingInOrderAndRefusesLateItems)
{
    // Declared before the group, so the log still exists when the group and its items are
    // destroyed at the end of the test.
    std::vector<std::string> log;
    Subject<int> source;
    int heard = 0;
    CompositeDisposable group;
    group.Add(std::make_shared<Counter>(log, "a"));
    source.Subscribe([&](int) { ++heard; }).AddTo(group);
    group.Add(std::make_shared<Counter>(log, "b"));
    EXPECT_EQ(group.Count(), 3u);

    group.Dispose();
    source.OnNext(1);
    EXPECT_EQ(heard, 0);
    // One entry per counter: the items ended in the order they were added, and neither was
    // disposed twice.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    // After the end, anything added is disposed at once.
    group.Add(std::make_shared<Counter>(log, "late"));
    source.Subscribe([&](int) { ++heard; }).AddTo(group);
    source.OnNext(2);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(log.back(), "late");
    EXPECT_EQ(group.Count(), 0u);
}

TEST(CompositeDisposableTest, ClearKeepsTheGroupOpen)
{
    Subject<int> source;
    int heard = 0;
    CompositeDisposable group;
    source.Subscribe([&](int) { ++heard; }).AddTo(group);
    // Ends the first subscription but, unlike Dispose, leaves the group accepting items. The count
    // of 1 below therefore comes from the second observer alone; 2 would mean that Clear ended
    // nothing, 0 that it closed the group.
    group.Clear();
    source.Subscribe([&](int) { ++heard; }).AddTo(group);
    source.OnNext(1);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(group.IsDisposed());
}

TEST(CompositeDisposableTest, GroupEndsWithItsScope)
{
    ReactiveProperty<int> value(0);
    {
        CompositeDisposable group;
        value.Subscribe([](int) {}).AddTo(group);
        EXPECT_TRUE(value.HasObservers());
    }
    EXPECT_FALSE(value.HasObservers());
}

class Listener final : public Behaviour {
public:
    std::vector<int> seen;
};

class SubscriptionOwnerTest : public test::EngineTest {};

TEST_F(SubscriptionOwnerTest, SubscriptionEndsWhenItsOwnerIsDestroyed)
{
    ReactiveProperty<int> score(0);
    auto* obj = SceneObject::Create("Scoreboard");
    auto* listener = obj->AddComponent<Listener>();
    // The observer touches the component, so it must end before the component is freed.
    score.Subscribe([listener](int v) { listener->seen.push_back(v); }).AddTo(listener);
    score.SetValue(1);
    // The 0 is the current value, delivered on subscribing; the 1 comes from SetValue.
    EXPECT_EQ(listener->seen, (std::vector<int>{0, 1}));

    Object::Destroy(obj);
    EXPECT_TRUE(score.HasObservers()); // destruction happens at the end of the frame
    Step();
    EXPECT_FALSE(score.HasObservers());
    score.SetValue(2); // would reach a freed component otherwise (ASan)
}

TEST_F(SubscriptionOwnerTest, OwnerCanBeTheSceneObjectOrAlreadyGone)
{
    Subject<int> source;
    int heard = 0;
    auto* obj = SceneObject::Create("Owner");
    source.Subscribe([&](int) { ++heard; }).AddTo(obj);
    // Taken while the object is alive, so that the test can ask for the owner after its
    // destruction without using the raw pointer again.
    Ref<SceneObject> ref(obj);
    Object::DestroyImmediate(obj);
    source.OnNext(1);
    EXPECT_EQ(heard, 0);

    // A null or destroyed owner ends the subscription at once.
    source.Subscribe([&](int) { ++heard; }).AddTo(ref.Get());
    source.OnNext(2);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(source.HasObservers());
}

TEST_F(SubscriptionOwnerTest, DisposingTheComponentAloneEndsItsSubscriptions)
{
    Subject<int> source;
    auto* obj = SceneObject::Create("Host");
    auto* listener = obj->AddComponent<Listener>();
    source.Subscribe([listener](int v) { listener->seen.push_back(v); }).AddTo(listener);
    // Only the component is destroyed. The Find at the end checks that its scene object stays, so
    // the subscription ended with the component and not with the host.
    Object::Destroy(listener);
    Step();
    EXPECT_FALSE(source.HasObservers());
    EXPECT_NE(SceneObject::Find("Host"), nullptr);
}

} // namespace
} // namespace engine::reactive
