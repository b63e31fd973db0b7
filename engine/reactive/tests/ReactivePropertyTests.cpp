/*
 * Tests when observers of ReactiveProperty and Subject are called and when they are not. A
 * property hands its current value to a new subscriber and then passes on changes, while a subject
 * has no current value and repeats equal ones. The later property tests change things in the
 * middle of a notification: an observer sets the value, adds or removes observers, or destroys the
 * source. Most observers append to a local vector, so one comparison checks values, order and
 * number of calls.
 */
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::reactive {
namespace {

TEST(ReactivePropertyTest, LateSubscriberGetsCurrentValueThenOnlyChanges)
{
    ReactiveProperty<std::string> title("Games");
    title.SetValue("Best games");

    std::vector<std::string> seen;
    // The handle is kept in a variable because a dropped Subscription unsubscribes at once.
    auto subscription = title.Subscribe([&](const std::string& v) { seen.push_back(v); });
    title.SetValue("Best games"); // equal: nothing
    title.SetValue("Puzzles");
    title.SetValue("Puzzles");
    title.SetValue("Letters");

    EXPECT_EQ(seen, (std::vector<std::string>{"Best games", "Puzzles", "Letters"}));
    EXPECT_EQ(title.Value(), "Letters");
}

TEST(ReactivePropertyTest, ForceNotifyAndChangesOnlySubscription)
{
    ReactiveProperty<int> value(3);
    std::vector<int> changes;
    auto subscription = value.SubscribeToChanges([&](int v) { changes.push_back(v); });
    value.SetValue(3);
    value.SetValueAndForceNotify(3);
    value.SetValue(4);
    // Subscribing delivered nothing, and SetValue(3) was equal to the current value. The 3 here
    // comes from the forced notification, the 4 from a real change.
    EXPECT_EQ(changes, (std::vector<int>{3, 4}));
}

TEST(ReactivePropertyTest, ReadOnlyViewSharesTheValue)
{
    auto progress = std::make_shared<ReactiveProperty<float>>(0.0f);
    std::shared_ptr<IReadOnlyReactiveProperty<float>> view = progress;
    std::vector<float> seen;
    auto subscription = view->Subscribe([&](float v) { seen.push_back(v); });
    progress->SetValue(0.5f);
    EXPECT_FLOAT_EQ(view->Value(), 0.5f);
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f}));
}

TEST(ReactivePropertyTest, StatefulObserverIsOneObject)
{
    // The first call (current value) and later ones reach the same stored observer.
    ReactiveProperty<int> value(1);
    std::vector<int> calls;
    // The count lives inside the closure. If the first call ran on a copy of the observer, the
    // stored one would start again from 0 and the calls would read 1, 1.
    auto subscription = value.Subscribe([&calls, count = 0](int) mutable { calls.push_back(++count); });
    value.SetValue(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(ReactivePropertyTest, DisposedSubscriptionHearsNothing)
{
    ReactiveProperty<int> value(0);
    int calls = 0;
    auto subscription = value.Subscribe([&](int) { ++calls; });
    subscription.Dispose();
    subscription.Dispose(); // twice is harmless
    value.SetValue(1);
    // The one call is the delivery of 0 on subscribing; the 1 set after Dispose is not heard.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(value.HasObservers());

    {
        auto dropped = value.Subscribe([&](int) { ++calls; });
    }
    value.SetValue(2);
    EXPECT_EQ(calls, 2); // only the initial call of the dropped handle
}

TEST(ReactivePropertyTest, ValueSetFromAnObserverLeavesNobodyOnAStaleValue)
{
    ReactiveProperty<int> value(0);
    std::vector<int> first;
    std::vector<int> second;
    // This observer sets 2 while the notification of 1 is still under way and the second observer
    // has not yet been called. The second must then hear 2 only, since an old 1 arriving
    // afterwards would leave it with a value the property no longer has.
    auto a = value.SubscribeToChanges([&](int v) {
        first.push_back(v);
        if (v == 1)
            value.SetValue(2);
    });
    auto b = value.SubscribeToChanges([&](int v) { second.push_back(v); });
    value.SetValue(1);

    EXPECT_EQ(first, (std::vector<int>{1, 2}));
    EXPECT_EQ(second, (std::vector<int>{2})); // never 1 after 2
    EXPECT_EQ(value.Value(), 2);
}

TEST(ReactivePropertyTest, ObserversAddedOrRemovedDuringANotification)
{
    ReactiveProperty<int> value(0);
    std::vector<std::string> log;
    // Both handles are declared before the first observer, which captures them by reference. An
    // empty Subscription counts as disposed, so the check on `late` holds at the first call and
    // fails at the second, and only one late observer is added.
    Subscription late;
    Subscription second;
    auto first = value.SubscribeToChanges([&](int v) {
        log.push_back("first " + std::to_string(v));
        second.Dispose();
        if (late.IsDisposed())
            late = value.SubscribeToChanges([&](int w) { log.push_back("late " + std::to_string(w)); });
    });
    second = value.SubscribeToChanges([&](int v) { log.push_back("second " + std::to_string(v)); });
    value.SetValue(1);
    value.SetValue(2);
    // During the pass for 1, the second observer is removed before its turn and the late one is
    // added but not called. The pass for 2 then reaches the first and the late observer.
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
}

TEST(ReactivePropertyTest, SubscriptionsOutliveTheirSourceSafely)
{
    auto value = std::make_unique<ReactiveProperty<int>>(0);
    auto subscription = value->Subscribe([](int) {});
    value.reset();
    subscription.Dispose(); // the source is gone: nothing to do, nothing touched
    EXPECT_TRUE(subscription.IsDisposed());
}

TEST(ReactivePropertyTest, ObserverMayDestroyTheSource)
{
    auto value = std::make_unique<ReactiveProperty<int>>(0);
    int laterCalls = 0;
    // Destroys the property while its own SetValue is still running. The notification must stop
    // there without calling the next observer, and both handles are later destroyed after their
    // source.
    auto killer = value->SubscribeToChanges([&](int) { value.reset(); });
    auto later = value->SubscribeToChanges([&](int) { ++laterCalls; });
    value->SetValue(1);
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(laterCalls, 0);
}

TEST(SubjectTest, SubscribersHearOnlyLaterValues)
{
    Subject<int> taps;
    taps.OnNext(1);
    std::vector<int> seen;
    auto subscription = taps.Subscribe([&](int v) { seen.push_back(v); });
    taps.OnNext(2);
    taps.OnNext(2); // a subject repeats equal values
    subscription.Dispose();
    taps.OnNext(3);
    // The 1 was sent before the subscription and the 3 after its disposal, so neither is seen.
    EXPECT_EQ(seen, (std::vector<int>{2, 2}));
}

TEST(SubjectTest, UnitSubjectTakesPlainCallbacks)
{
    // The default type is Unit, which allows an observer without parameters and OnNext without a
    // value.
    Subject<> clicked;
    int clicks = 0;
    auto subscription = clicked.Subscribe([&] { ++clicks; });
    clicked.OnNext();
    clicked.OnNext();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(clicked.ObserverCount(), 1u);
}

} // namespace
} // namespace engine::reactive
