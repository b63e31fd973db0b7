/*
 * Exercises the engine's listener layer: what makes two delegates equal, what a call does when its
 * target is empty or gone, and how an event stores, removes and raises listeners. Delegates are
 * built from small owner types that write to a journal or bump a counter, and a raise is then
 * judged by reading those back. Removal works by equality with a freshly built delegate, so the
 * event tests rest on the equality rules checked first. The later tests add and remove from
 * several threads at once and raise from the test's own thread, on lists that are read as
 * snapshots. Owners are declared before the events that point at them, so they outlive the raises.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Delegate;
using engine::Event;

// Records which listeners ran, in order.
struct Journal {
    std::vector<std::string> calls;
};

// An aggregate, filled in member order as in Owner{&j, "x"}; adding a constructor or reordering
// the fields breaks those initialisers.
struct Owner {
    // Not owned and not checked: it must point at a live journal before a method runs.
    Journal* journal = nullptr;
    std::string name;

    void A() { journal->calls.push_back(name + ".A"); }
    void B() { journal->calls.push_back(name + ".B"); }
    void Peek() const { journal->calls.push_back(name + ".Peek"); }
    void Duration(float d) { journal->calls.push_back(name + ":" + std::to_string(d)); }
};

struct Base {
    // The two counters are kept apart so that a test can tell which body a call through &Base::Hit
    // reached.
    virtual ~Base() = default;
    virtual void Hit() { ++baseHits; }
    int baseHits = 0;
};
struct Derived : Base {
    void Hit() override { ++derivedHits; }
    int derivedHits = 0;
};

int g_freeCalls = 0;
void FreeA() { ++g_freeCalls; }
// Compared here but never called. A body different from FreeA's also keeps a linker that folds
// identical functions from giving both one address, which would make them compare equal.
void FreeB() { g_freeCalls += 100; }

// Stands in for a scene object: owners with an anchor are recognised by it.
struct FakeSceneObject {
    // Shared and separate from the object's lifetime: a test can mark the owner dead through it
    // while the object itself still stands and its hits can be read.
    std::shared_ptr<engine::detail::Anchor> anchor = std::make_shared<engine::detail::Anchor>();
    int hits = 0;
    const std::shared_ptr<engine::detail::Anchor>& GetAnchor() const { return anchor; }
    void Hit() { ++hits; }
};

TEST(DelegateTest, EqualityFollowsOwnerAndFunction)
{
    Journal j;
    Owner x{&j, "x"}, y{&j, "y"};
    Derived derived;
    std::function<void()> emptyFunction;
    void (*nullFunction)() = nullptr;

    struct Case {
        const char* what;
        Delegate<> left, right;
        bool equal;
    };
    // Both sides of each row are built separately, so equality has to come from what they were
    // bound to and not from being one object. The two null pointers above are typed variables or
    // casts, because a bare nullptr would pick another overload or leave the type open.
    const Case cases[] = {
        {"same owner and method, built twice", Delegate<>::Bind(&x, &Owner::A), Delegate<>::Bind(&x, &Owner::A), true},
        {"same method, other owner", Delegate<>::Bind(&x, &Owner::A), Delegate<>::Bind(&y, &Owner::A), false},
        {"same owner, other method", Delegate<>::Bind(&x, &Owner::A), Delegate<>::Bind(&x, &Owner::B), false},
        {"const method, const and plain owner", Delegate<>::Bind(&x, &Owner::Peek),
         Delegate<>::Bind(static_cast<const Owner*>(&x), &Owner::Peek), true},
        {"owner named through its base", Delegate<>::Bind(&derived, &Base::Hit),
         Delegate<>::Bind(static_cast<Base*>(&derived), &Base::Hit), true},
        {"free function, bound and converted", Delegate<>::Bind(&FreeA), Delegate<>(&FreeA), true},
        {"two free functions", Delegate<>(&FreeA), Delegate<>(&FreeB), false},
        {"free function and member", Delegate<>(&FreeA), Delegate<>::Bind(&x, &Owner::A), false},
        {"two lambdas with the same body", Delegate<>([] {}), Delegate<>([] {}), false},
        {"empty and empty", Delegate<>(), Delegate<>(nullptr), true},
        {"null owner is empty", Delegate<>::Bind(static_cast<Owner*>(nullptr), &Owner::A), Delegate<>(), true},
        {"null method is empty", Delegate<>::Bind(&x, static_cast<void (Owner::*)()>(nullptr)), Delegate<>(), true},
        {"null function pointer is empty", Delegate<>(nullFunction), Delegate<>(), true},
        {"empty std::function is empty", Delegate<>(emptyFunction), Delegate<>(), true},
        {"member and empty", Delegate<>::Bind(&x, &Owner::A), Delegate<>(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
        EXPECT_EQ(c.right == c.left, c.equal) << c.what << " (reversed)";
    }

    // Two lambdas with one body differ, yet a copy equals its source. That is what lets a caller
    // keep a lambda's delegate and remove it later.
    Delegate<> lambda([] {});
    Delegate<> copy = lambda;
    EXPECT_EQ(lambda, copy);
}

TEST(DelegateTest, CallsItsTarget)
{
    Journal j;
    Owner x{&j, "x"};
    Delegate<>::Bind(&x, &Owner::A)();
    Delegate<>::Bind(static_cast<const Owner*>(&x), &Owner::Peek)();
    Delegate<float>::Bind(&x, &Owner::Duration)(0.0f);
    // std::to_string gives six decimals, so the last entry is "x:0.000000"; building the expected
    // text the same way avoids spelling that out.
    EXPECT_EQ(j.calls, (std::vector<std::string>{"x.A", "x.Peek", "x:" + std::to_string(0.0f)}));

    Derived derived;
    Delegate<>::Bind(&derived, &Base::Hit)();
    EXPECT_EQ(derived.derivedHits, 1) << "a virtual method dispatches to the override";
    EXPECT_EQ(derived.baseHits, 0);

    // The counter is global and outlives a test, so it is reset here rather than trusted to be 0,
    // for instance when tests are repeated in one process.
    g_freeCalls = 0;
    Delegate<>::Bind(&FreeA)();
    EXPECT_EQ(g_freeCalls, 1);

    // A mutable lambda keeps its state across calls, and copies share it.
    int seen = 0;
    // The first call sets seen to 1 and the copy's call to 2. Had the copy its own n, seen would
    // end at 1.
    Delegate<> counter([n = 0, &seen]() mutable { seen = ++n; });
    Delegate<> counterCopy = counter;
    counter();
    counterCopy();
    EXPECT_EQ(seen, 2);

    // Calling an empty delegate throws, unlike calling one whose owner has gone, which does
    // nothing.
    EXPECT_THROW(Delegate<>()(), std::bad_function_call);
}

TEST(DelegateTest, DestroyedSceneObjectOwnerIsNotCalled)
{
    FakeSceneObject owner;
    Event<> event;
    event.Add(&owner, &FakeSceneObject::Hit);
    event.Raise();
    EXPECT_EQ(owner.hits, 1);

    // Only the flag changes; the object is still in memory, so an unwanted call would show up as a
    // second hit instead of as undefined behaviour.
    owner.anchor->alive = false;
    event.Raise();
    EXPECT_EQ(owner.hits, 1);

    // Still removable by owner and function.
    event.Remove(&owner, &FakeSceneObject::Hit);
    EXPECT_TRUE(event.IsEmpty());
}

// A component that subscribes and forgets to unsubscribe.
class Listening : public engine::Behaviour {
public:
    // Points at a counter outside the component, so the count can still be read after the
    // component is destroyed. Must be set before Hit runs.
    int* hits = nullptr;
    void Hit() { ++*hits; }
};

// A suite name of its own is required: googletest does not allow TEST and TEST_F to share one.
class DelegateSceneTest : public engine::test::EngineTest {};

TEST_F(DelegateSceneTest, ListenerOfADestroyedComponentIsSkipped)
{
    int hits = 0;
    auto* listening = engine::SceneObject::Create("listening")->AddComponent<Listening>();
    listening->hits = &hits;
    auto* victim = engine::SceneObject::Create("victim")->AddComponent<Listening>();
    victim->hits = &hits;

    Event<> event;
    event.Add(listening, &Listening::Hit);
    // Destroys the next listener's owner in the middle of the raise.
    event.Add([target = engine::Ref<Listening>(victim)] {
        // On the second raise the victim is already gone, and this check keeps the listener from
        // reaching through a dead reference.
        if (target)
            engine::Object::DestroyImmediate(target->GetSceneObject());
    });
    event.Add(victim, &Listening::Hit);
    Step();

    event.Raise();
    EXPECT_EQ(hits, 1) << "the owner destroyed during the raise is not called";

    // This destruction is followed by a Step before the next raise, while DestroyImmediate above
    // has to take effect within the raise that is running.
    engine::Object::Destroy(listening->GetSceneObject());
    Step();
    event.Raise();
    EXPECT_EQ(hits, 1);
    // The three are the two component listeners and the lambda: a dead owner's listener keeps its
    // place until it is removed.
    EXPECT_EQ(event.Count(), 3u) << "skipped, not removed";
}

TEST(DelegateTest, SharedOwnerIsNotKeptAliveAndNotCalledOnceGone)
{
    Journal j;
    auto owner = std::make_shared<Owner>(Owner{&j, "s"});
    std::weak_ptr<Owner> watch = owner;
    auto listener = Delegate<>::Bind(owner, &Owner::A);
    // Binding by shared pointer or by raw pointer gives equal delegates, so an owner can be
    // removed by its plain address.
    EXPECT_EQ(listener, Delegate<>::Bind(owner.get(), &Owner::A));

    listener();
    // This was the one strong reference. If the delegate held another, the weak pointer below
    // would not expire.
    owner.reset();
    EXPECT_TRUE(watch.expired());
    listener();
    EXPECT_EQ(j.calls, std::vector<std::string>{"s.A"});
}

// Builds an event from single-letter names and reads it back by raising it.
struct LetterEvent {
    // The owners store this member's address, so a LetterEvent must stay where it was made: the
    // owners of a copy would still write into the original's journal.
    Journal journal;
    Owner owners[4] = {{&journal, "a"}, {&journal, "b"}, {&journal, "c"}, {&journal, "d"}};
    Event<> event;

    // Maps 'a' to owners[0] and 'd' to owners[3]. Other letters index outside the array, and
    // nothing checks for them.
    Delegate<> Of(char name) { return Delegate<>::Bind(&owners[name - 'a'], &Owner::A); }
    std::string Raise()
    {
        // Cleared first, so the returned string covers this raise alone. Entries such as "b.A", or
        // a bare "b" pushed by a lambda, both come back as "b".
        journal.calls.clear();
        event.Raise();
        std::string out;
        for (const auto& call : journal.calls)
            out += call.substr(0, 1);
        return out;
    }
};

TEST(EventTest, RaiseWithoutListenersDoesNothing)
{
    Event<> none;
    none.Raise();
    Event<float> noneWithArgument;
    noneWithArgument.Raise(1.0f);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.Count(), 0u);
    // An event without listeners has a null list, not an empty one, so code that walks Listeners()
    // must test it first.
    EXPECT_EQ(none.Listeners(), nullptr);
}

TEST(EventTest, AddAppendsAndRemoveTakesTheLastEqualOne)
{
    struct Case {
        const char* start;
        char removed;
        const char* expected;
    };
    // The row "aba" minus 'a' shows which one goes: dropping the last gives "ab", dropping the
    // first would give "ba". "ab" minus 'c' shows that a miss changes nothing.
    const Case cases[] = {
        {"", 'a', ""},        {"a", 'a', ""},      {"aa", 'a', "a"},    {"ab", 'c', "ab"},
        {"aba", 'a', "ab"},   {"abab", 'b', "aba"}, {"abc", 'b', "ac"}, {"cab", 'c', "ab"},
    };
    for (const Case& c : cases) {
        LetterEvent e;
        for (const char* p = c.start; *p; ++p)
            e.event.Add(e.Of(*p));
        EXPECT_EQ(e.Raise(), c.start) << "a listener added twice is called twice";
        e.event.Remove(e.Of(c.removed)); // freshly built, equal to the one added
        EXPECT_EQ(e.Raise(), c.expected) << c.start << " - " << c.removed;
        EXPECT_EQ(e.event.Count(), std::string(c.expected).size());
    }
}

TEST(EventTest, RemovingTheLastOneLeavesTheEmptyList)
{
    LetterEvent e;
    e.event.Add(e.Of('a'));
    e.event.Remove(e.Of('a'));
    EXPECT_EQ(e.event.Listeners(), nullptr);

    // A miss keeps the very same list.
    e.event.Add(e.Of('a'));
    auto before = e.event.Listeners();
    e.event.Remove(e.Of('b'));
    EXPECT_EQ(e.event.Listeners(), before);
}

TEST(EventTest, OperatorsEmptyListenersAndLambdas)
{
    LetterEvent e;
    e.event += e.Of('a');
    e.event += Delegate<>();
    e.event += nullptr;
    EXPECT_EQ(e.event.Count(), 1u) << "empty listeners are not stored";

    int lambdaCalls = 0;
    Delegate<> lambda([&] { ++lambdaCalls; });
    e.event += lambda;
    // No delegate is kept for this lambda, so nothing can be built that equals it; further down it
    // leaves the list through Clear().
    e.event += [&] { lambdaCalls += 10; };
    e.event.Raise();
    EXPECT_EQ(lambdaCalls, 11);

    e.event -= [&] { ++lambdaCalls; }; // another lambda object: nothing to remove
    // The owner's listener and the two lambdas. A lambda written out again is a new target, even
    // with the same body.
    EXPECT_EQ(e.event.Count(), 3u);
    e.event -= lambda;
    EXPECT_EQ(e.event.Count(), 2u);
    EXPECT_FALSE(e.event.Contains(lambda));
    EXPECT_TRUE(e.event.Contains(e.Of('a')));

    e.event -= e.Of('a');
    e.event.Clear();
    EXPECT_TRUE(e.event.IsEmpty());
    lambdaCalls = 0;
    e.event.Raise();
    EXPECT_EQ(lambdaCalls, 0);
}

TEST(EventTest, RaiseUsesTheListReadAtItsStart)
{
    LetterEvent e;
    // a removes c and adds d; b clears the list. This raise still calls a, b and c; d only later.
    Delegate<> changer([&] {
        e.journal.calls.push_back("a");
        e.event.Remove(e.Of('c'));
        e.event.Add(e.Of('d'));
    });
    Delegate<> clearer([&] {
        e.journal.calls.push_back("b");
        e.event.Clear();
    });
    e.event.Add(changer);
    e.event.Add(clearer);
    e.event.Add(e.Of('c'));
    // The raise walks the list [changer, clearer, c] it started with. Meanwhile the event's own
    // list becomes [changer, clearer, d] and then empty, which is why the next raise gives "".
    EXPECT_EQ(e.Raise(), "abc");
    EXPECT_EQ(e.Raise(), "") << "cleared during the first raise";

    // With changer alone, the first raise finds no c to remove and appends d, giving "a". The
    // second starts from [changer, d] and gives "ad"; the d it appends in turn would be heard only
    // by a third.
    e.event.Add(changer);
    EXPECT_EQ(e.Raise(), "a");
    EXPECT_EQ(e.Raise(), "ad");
}

TEST(EventTest, ListenerMayRaiseItsOwnEventAgain)
{
    Event<int> event;
    std::vector<int> seen;
    // Each nested raise finishes before the outer one returns: depth 1 raises 2, 2 raises 3, and 3
    // stops the recursion.
    event.Add([&](int depth) {
        seen.push_back(depth);
        if (depth < 3)
            event.Raise(depth + 1);
    });
    event.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(EventTest, FailingListenerEndsTheRaiseAndReachesTheCaller)
{
    LetterEvent e;
    e.event.Add(e.Of('a'));
    e.event.Add([] { throw std::runtime_error("listener failed"); });
    e.event.Add(e.Of('b'));
    e.journal.calls.clear();
    EXPECT_THROW(e.event.Raise(), std::runtime_error);
    // The listener before the throwing one has run and the one after it has not: a raise does not
    // catch and carry on.
    EXPECT_EQ(e.journal.calls, std::vector<std::string>{"a.A"});
    EXPECT_EQ(e.event.Count(), 3u) << "the list is unchanged";
}

TEST(EventTest, EveryListenerReceivesTheSameArguments)
{
    // A listener that takes its argument by rvalue and consumes it must not rob the next one.
    Event<std::string, float> event;
    std::vector<std::string> seen;
    // Has to be added first: were it last, a text moved away here would have no later listener to
    // show the loss.
    event.Add([&](std::string&& text, float d) {
        seen.push_back(std::move(text) + "/" + std::to_string(d));
    });
    event.Add([&](const std::string& text, float d) { seen.push_back(text + "/" + std::to_string(d)); });
    const std::string text = "a long enough text to live on the heap";
    event.Raise(text, 0.0f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], text + "/" + std::to_string(0.0f));
}

TEST(EventAccessorTest, AddsAndRemovesOnItsEvent)
{
    LetterEvent e;
    // Works on the event it was given, so changes made through it are seen by e.Raise(), and the
    // event must outlive it.
    engine::EventAccessor<> access(e.event);
    access.Add(e.Of('a'));
    access += e.Of('b');
    access.Add(&e.owners[2], &Owner::A);
    EXPECT_EQ(e.Raise(), "abc");
    access.Remove(&e.owners[2], &Owner::A);
    access -= e.Of('a');
    access.Remove(e.Of('d'));
    EXPECT_EQ(e.Raise(), "b");
}

struct Counter {
    std::atomic<int> hits{0};
    // Relaxed order is enough, as only the totals matter and they are read after the raises have
    // finished.
    void Hit() { hits.fetch_add(1, std::memory_order_relaxed); }
};

TEST(EventConcurrencyTest, AddsAndRemovesFromManyThreadsLeaveTheExpectedList)
{
    constexpr int Threads = 8;
    constexpr int PerThread = 100;
    // Sized once and never grown: a counter holds an atomic and cannot be moved, and the listeners
    // keep the counters' addresses.
    std::vector<Counter> counters(Threads * PerThread);
    Event<> event;

    // Every thread adds its own listeners, then removes the odd ones with freshly built
    // listeners, while the others do the same.
    std::latch start(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // t is captured by value because the loop goes on changing it while earlier threads run.
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < PerThread; ++i)
                event.Add(&counters[t * PerThread + i], &Counter::Hit);
            for (int i = 1; i < PerThread; i += 2)
                event.Remove(&counters[t * PerThread + i], &Counter::Hit);
        });
    }
    for (auto& thread : threads)
        thread.join();

    // 8 * 100 / 2 = 400 listeners remain. It is an ASSERT because the list is dereferenced below
    // and would be null if nothing were left.
    ASSERT_EQ(event.Count(), static_cast<std::size_t>(Threads * PerThread / 2));
    // Each thread's survivors keep the order that thread added them in.
    auto list = event.Listeners();
    // Starts at -1 so that a thread's first survivor, i = 0, passes the strict comparison below.
    std::vector<int> lastSeen(Threads, -1);
    for (const auto& listener : *list) {
        // A delegate does not tell its owner here, so the counter is found by comparing with a
        // delegate built for each one. Found = 250 means thread 2, i = 50.
        int found = -1;
        for (int k = 0; k < Threads * PerThread && found < 0; ++k)
            if (listener == Delegate<>::Bind(&counters[k], &Counter::Hit))
                found = k;
        ASSERT_GE(found, 0);
        const int t = found / PerThread, i = found % PerThread;
        EXPECT_EQ(i % 2, 0);
        // Strictly greater, so a listener stored twice fails as well as one out of order.
        EXPECT_GT(i, lastSeen[t]);
        lastSeen[t] = i;
    }

    event.Raise();
    // PerThread is even, so k = t * PerThread + i is odd exactly when i is, and k can be tested
    // directly.
    for (int k = 0; k < Threads * PerThread; ++k)
        EXPECT_EQ(counters[k].hits.load(), k % 2 == 0 ? 1 : 0) << k;
}

TEST(EventConcurrencyTest, EqualListenersAddedAndRemovedConcurrentlyCancelOut)
{
    constexpr int Threads = 8;
    constexpr int Rounds = 150;
    Counter shared;
    Event<> event;
    std::latch start(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            // Each round leaves one more listener. A thread removes only after two adds of its
            // own, so an equal listener is always there to take, and 8 * 150 = 1200 remain however
            // the threads interleave.
            for (int r = 0; r < Rounds; ++r) {
                event.Add(&shared, &Counter::Hit);
                event.Add(&shared, &Counter::Hit);
                event.Remove(&shared, &Counter::Hit);
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(event.Count(), static_cast<std::size_t>(Threads * Rounds));
    event.Raise();
    EXPECT_EQ(shared.hits.load(), Threads * Rounds);
}

TEST(EventConcurrencyTest, RaisesDuringConcurrentAddsSeeWholeLists)
{
    constexpr int Adders = 4;
    constexpr int PerThread = 300;
    std::vector<Counter> counters(Adders * PerThread);
    Event<> event;
    std::atomic<int> addersDone{0};
    // One more than the adders, because the raising thread waits at the latch too.
    std::latch start(Adders + 1);

    std::vector<std::thread> adders;
    for (int t = 0; t < Adders; ++t) {
        adders.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < PerThread; ++i)
                event.Add(&counters[t * PerThread + i], &Counter::Hit);
            addersDone.fetch_add(1);
        });
    }

    // The raiser works on snapshots: the size it reads before a raise is exactly the calls it makes,
    // and with adds only, sizes never shrink.
    int total = 0;
    std::size_t lastSize = 0;
    bool consistent = true;
    start.arrive_and_wait();
    // Both conditions are needed: the adders may finish after the last snapshot was read, so the
    // loop goes on until a raise has covered the full list of 1200.
    while (addersDone.load() < Adders || lastSize < counters.size()) {
        // Null until the first add lands; that counts as size 0, and Call is given the null list
        // as it is.
        auto snapshot = event.Listeners();
        const std::size_t size = snapshot ? snapshot->size() : 0;
        if (size < lastSize)
            consistent = false;
        lastSize = size;
        // Raises the very list that was measured. Calling event.Raise() would read the list again,
        // and an add in between would make the calls outnumber size.
        Event<>::Call(snapshot);
        total += static_cast<int>(size);
    }
    for (auto& thread : adders)
        thread.join();

    EXPECT_TRUE(consistent);
    int hits = 0;
    for (auto& counter : counters)
        hits += counter.hits.load();
    // Snapshots of 0, 3 and 5 listeners, say, must give 8 hits in all. The adders never raise, so
    // the hits come from this loop alone.
    EXPECT_EQ(hits, total);
}

} // namespace
