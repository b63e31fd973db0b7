/*
 * Checks the hub's rules through its public accessors and triggers: which listeners a trigger
 * reaches, in what order and how often, and what finish and back do to the repeat presses. Probes
 * append their names to a log, so a test can compare the whole sequence of calls with the expected
 * one. A table of HubEvent entries lets one loop cross every trigger with every listener. The hub
 * is static and outlives each test, so listeners have to come off again: Subscribe leaves that to
 * TearDown, and tests that add directly remove by hand.
 */
#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Listener = GameEventManager::Listener;
using DurationListener = GameEventManager::DurationListener;

// Records the calls it receives, named after itself.
struct Probe {
    // Not owned. Probes of one test usually share a log, so that the order between them shows.
    std::vector<std::string>* log;
    std::string name;
    // Filled only by Duration; the events without an argument call Hit.
    std::vector<float> durations;

    void Hit() { log->push_back(name); }
    void Duration(float d)
    {
        durations.push_back(d);
        log->push_back(name);
    }
};

// One of the hub's nine events, seen uniformly: subscribe a probe, unsubscribe it, trigger.
struct HubEvent {
    const char* name;
    // The listener holds the probe's address, so a probe must neither move nor die while its event
    // can still be triggered.
    std::function<void(Probe&)> add;
    std::function<void(Probe&)> remove;
    std::function<void()> trigger;
};

template <class Accessor>
HubEvent Plain(const char* name, Accessor (*on)(), void (*trigger)())
{
    // The function pointers are captured by value and outlive this call. Add and remove name the
    // same object and method, which is how the remove finds its listener.
    return {name, [on](Probe& p) { on().Add(&p, &Probe::Hit); }, [on](Probe& p) { on().Remove(&p, &Probe::Hit); },
            trigger};
}

template <class Accessor>
HubEvent WithDuration(const char* name, Accessor (*on)(), void (*trigger)(float))
{
    // The duration is fixed at 0.5 here, so these events can be fired without an argument like the
    // rest.
    return {name, [on](Probe& p) { on().Add(&p, &Probe::Duration); },
            [on](Probe& p) { on().Remove(&p, &Probe::Duration); }, [trigger] { trigger(0.5f); }};
}

std::vector<HubEvent> AllEvents()
{
    using G = GameEventManager;
    // The names matter: the cross test expects the log to hold exactly the name of the triggered
    // entry.
    return {
        Plain("ButtonBackClick", &G::OnButtonBackClick, &G::TriggerButtonBackClick),
        Plain("Finish", &G::OnFinish, &G::TriggerFinish),
        Plain("ShowButtonRepetition", &G::OnShowButtonRepetition, &G::TriggerShowButtonRepetition),
        Plain("HideButtonRepetition", &G::OnHideButtonRepetition, &G::TriggerHideButtonRepetition),
        Plain("ShowIconMegafone", &G::OnShowIconMegafone, &G::TriggerShowIconMegafone),
        Plain("HideIconMegafone", &G::OnHideIconMegafone, &G::TriggerHideIconMegafone),
        Plain("ButtonRepetitionClick", &G::OnButtonRepetitionClick, &G::TriggerButtonRepetitionClick),
        WithDuration("ShowButtonBack", &G::OnShowButtonBack, &G::TriggerShowButtonBack),
        WithDuration("HideButtonBack", &G::OnHideButtonBack, &G::TriggerHideButtonBack),
    };
}

// The hub lives as long as the program; every test removes what it added, even when it fails.
class GameEventManagerTest : public ::testing::Test {
protected:
    template <class... Args>
    void Subscribe(engine::EventAccessor<Args...> on, engine::Delegate<Args...> listener)
    {
        on.Add(listener);
        // Keeps copies of the accessor and the listener, since the caller's own may be gone by the
        // time TearDown runs.
        _cleanup.push_back([on, listener] { on.Remove(listener); });
    }
    void TearDown() override
    {
        // Runs in reverse order of subscription. Some of these listeners may already be gone,
        // through the test itself or through a finish or back; removing an absent one changes
        // nothing.
        for (auto it = _cleanup.rbegin(); it != _cleanup.rend(); ++it)
            (*it)();
        _cleanup.clear();
    }

    std::vector<std::string> log;

private:
    std::vector<std::function<void()>> _cleanup;
};

TEST_F(GameEventManagerTest, TriggersWithoutListenersDoNothing)
{
    // Finish and back also clear the repeat presses here, which has to work on an empty list.
    for (const HubEvent& event : AllEvents())
        EXPECT_NO_THROW(event.trigger()) << event.name;
    // The table fires these two with 0.5; this adds the case of 0.
    GameEventManager::TriggerShowButtonBack(0.0f);
    GameEventManager::TriggerHideButtonBack(0.0f);
}

TEST_F(GameEventManagerTest, EachTriggerReachesOnlyItsOwnEvent)
{
    const auto events = AllEvents();
    // Nine rounds with all nine probes subscribed make 81 pairs of trigger and listener. In each
    // round exactly one name may appear.
    for (const HubEvent& triggered : events) {
        std::vector<Probe> probes;
        probes.reserve(events.size());
        for (const HubEvent& event : events)
            probes.push_back({&log, event.name, {}});
        // The addresses are taken after the last push_back, so no growth of the vector can move a
        // subscribed probe.
        for (std::size_t i = 0; i < events.size(); ++i)
            events[i].add(probes[i]);

        log.clear();
        triggered.trigger();
        EXPECT_EQ(log, std::vector<std::string>{triggered.name});

        // After the finish and back rounds the repeat listener is already cleared, and its remove
        // finds nothing.
        for (std::size_t i = 0; i < events.size(); ++i)
            events[i].remove(probes[i]);
    }
}

TEST_F(GameEventManagerTest, BackButtonDurationsArriveUnchanged)
{
    // One probe for each event, so that durations sent to the wrong one would show.
    Probe show{&log, "show", {}}, hide{&log, "hide", {}};
    Subscribe(GameEventManager::OnShowButtonBack(), DurationListener::Bind(&show, &Probe::Duration));
    Subscribe(GameEventManager::OnHideButtonBack(), DurationListener::Bind(&hide, &Probe::Duration));

    // 0 is the canvas's "at once": it must arrive as exactly 0.
    const std::vector<float> durations = {0.0f, 0.25f, 1.5f};
    for (float d : durations) {
        GameEventManager::TriggerShowButtonBack(d);
        GameEventManager::TriggerHideButtonBack(d);
    }
    // Exact comparison of floats fits here, because the values are only handed on and never
    // calculated with.
    EXPECT_EQ(show.durations, durations);
    EXPECT_EQ(hide.durations, durations);
    EXPECT_EQ(show.durations[0], 0.0f);
    EXPECT_EQ(hide.durations[0], 0.0f);
}

// The two triggers that clear the repeat presses, in a form that lets each rule about the clearing
// run for both.
struct Ending {
    const char* name;
    engine::EventAccessor<> (*on)();
    void (*trigger)();
};
const Ending kEndings[] = {
    {"finish", &GameEventManager::OnFinish, &GameEventManager::TriggerFinish},
    {"back", &GameEventManager::OnButtonBackClick, &GameEventManager::TriggerButtonBackClick},
};

TEST_F(GameEventManagerTest, FinishAndBackEmptyTheRepeatPressesEvenWithoutListeners)
{
    for (const Ending& ending : kEndings) {
        Probe repeat{&log, "repeat", {}};
        Subscribe(GameEventManager::OnButtonRepetitionClick(), Listener::Bind(&repeat, &Probe::Hit));
        // The same listener a second time: the clearing has to drop both additions, as a single
        // one left over would write to the log.
        Subscribe(GameEventManager::OnButtonRepetitionClick(), Listener::Bind(&repeat, &Probe::Hit));

        log.clear();
        // No test listener is on the ending itself, so the clearing cannot depend on there being
        // one.
        ending.trigger();
        GameEventManager::TriggerButtonRepetitionClick();
        EXPECT_TRUE(log.empty()) << ending.name;
    }
}

TEST_F(GameEventManagerTest, RepeatListenerAddedDuringFinishOrBackIsKept)
{
    for (const Ending& ending : kEndings) {
        Probe before{&log, "before", {}}, during{&log, "during", {}};
        Subscribe(GameEventManager::OnButtonRepetitionClick(), Listener::Bind(&before, &Probe::Hit));
        // A module that starts its next round from the finish or back listener.
        Listener resubscribe([&] { GameEventManager::OnButtonRepetitionClick().Add(&during, &Probe::Hit); });
        Subscribe(ending.on(), resubscribe);

        log.clear();
        // The trigger first clears the list, which drops "before", then calls the listener, which
        // adds "during". Clearing after the raise would drop both and leave the log empty.
        ending.trigger();
        GameEventManager::TriggerButtonRepetitionClick();
        EXPECT_EQ(log, std::vector<std::string>{"during"}) << ending.name;

        // Added without Subscribe, so TearDown does not know of it.
        GameEventManager::OnButtonRepetitionClick().Remove(&during, &Probe::Hit);
        // This listener captures locals of the loop by reference and must not stay subscribed
        // beyond this pass.
        ending.on().Remove(resubscribe);
    }
}

TEST_F(GameEventManagerTest, OtherTriggersLeaveTheRepeatPressesAlone)
{
    Probe repeat{&log, "repeat", {}};
    Subscribe(GameEventManager::OnButtonRepetitionClick(), Listener::Bind(&repeat, &Probe::Hit));

    // All the triggers that should not touch the repeat presses, apart from the press itself.
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonBack(0.0f);
    GameEventManager::TriggerHideButtonBack(0.0f);
    GameEventManager::TriggerButtonRepetitionClick();
    // The second press shows that raising the event does not use up its listener.
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(log, (std::vector<std::string>{"repeat", "repeat"}));
}

TEST_F(GameEventManagerTest, DuplicatesAndRemovesCountPerAddition)
{
    Probe probe{&log, "p", {}}, other{&log, "other", {}};
    Subscribe(GameEventManager::OnShowIconMegafone(), Listener::Bind(&probe, &Probe::Hit));
    Subscribe(GameEventManager::OnShowIconMegafone(), Listener::Bind(&probe, &Probe::Hit));

    GameEventManager::TriggerShowIconMegafone();
    EXPECT_EQ(log.size(), 2u) << "added twice, called twice";

    // One remove takes away one addition, not every equal one: two calls become one.
    GameEventManager::OnShowIconMegafone().Remove(&probe, &Probe::Hit);
    log.clear();
    GameEventManager::TriggerShowIconMegafone();
    EXPECT_EQ(log.size(), 1u) << "one remove leaves one call";

    // Two ways of being absent: another object on the same event, and the same object on another
    // event. Neither may take away the addition that is left.
    GameEventManager::OnShowIconMegafone().Remove(&other, &Probe::Hit);
    GameEventManager::OnHideIconMegafone().Remove(&probe, &Probe::Hit);
    log.clear();
    GameEventManager::TriggerShowIconMegafone();
    EXPECT_EQ(log.size(), 1u) << "removing an absent listener changes nothing";
}

// Subscribes the way the in-game canvas does: with listeners built at start and removed with
// freshly built ones when it goes away.
class CanvasLike {
public:
    explicit CanvasLike(std::vector<std::string>* log) : _log(log) {}
    void Start()
    {
        GameEventManager::OnFinish().Add(this, &CanvasLike::HandleFinish);
        GameEventManager::OnButtonBackClick().Add(this, &CanvasLike::HandleBack);
        GameEventManager::OnShowButtonBack().Add(this, &CanvasLike::HandleShowBack);
    }
    // The hub keeps this object's address and the class has no destructor to remove it, so this
    // has to run before the object goes away.
    void OnDestroy()
    {
        // The listener built here is a new one; it matches the one from Start because object and
        // method are the same.
        GameEventManager::OnFinish() -= Listener::Bind(this, &CanvasLike::HandleFinish);
        GameEventManager::OnButtonBackClick() -= Listener::Bind(this, &CanvasLike::HandleBack);
        GameEventManager::OnShowButtonBack() -= DurationListener::Bind(this, &CanvasLike::HandleShowBack);
    }

private:
    void HandleFinish() { _log->push_back("canvas finish"); }
    void HandleBack() { _log->push_back("canvas back"); }
    // The duration is ignored; only the fact of the call is logged.
    void HandleShowBack(float) { _log->push_back("canvas show back"); }
    std::vector<std::string>* _log;
};

TEST_F(GameEventManagerTest, FreshlyBuiltListenerRemovesTheEarlierOne)
{
    CanvasLike canvas(&log);
    // Subscribes without the fixture's help, so OnDestroy below is also this test's clean-up.
    canvas.Start();
    GameEventManager::TriggerFinish();
    GameEventManager::TriggerButtonBackClick();
    GameEventManager::TriggerShowButtonBack(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"canvas finish", "canvas back", "canvas show back"}));

    // The same three triggers run again below, so one failed removal would leave its entry in the
    // log.
    canvas.OnDestroy();
    log.clear();
    GameEventManager::TriggerFinish();
    GameEventManager::TriggerButtonBackClick();
    GameEventManager::TriggerShowButtonBack(0.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(GameEventManagerTest, FinishListenersRunInSubscriptionOrder)
{
    // The progress hand-off subscribes at start-up, the canvas when a game starts.
    Probe handoff{&log, "handoff", {}}, canvas{&log, "canvas", {}};
    // The order of these two lines is what is tested: whoever subscribes first is called first.
    Subscribe(GameEventManager::OnFinish(), Listener::Bind(&handoff, &Probe::Hit));
    Subscribe(GameEventManager::OnFinish(), Listener::Bind(&canvas, &Probe::Hit));
    GameEventManager::TriggerFinish();
    EXPECT_EQ(log, (std::vector<std::string>{"handoff", "canvas"}));
}

TEST_F(GameEventManagerTest, ListenerRemovedDuringTheRaiseIsStillCalledInIt)
{
    Probe second{&log, "second", {}};
    Listener first([&] {
        log.push_back("first");
        // Takes out a listener whose turn is still to come in the running raise. In the second
        // raise it finds nothing to remove.
        GameEventManager::OnFinish().Remove(&second, &Probe::Hit);
    });
    Subscribe(GameEventManager::OnFinish(), first);
    Subscribe(GameEventManager::OnFinish(), Listener::Bind(&second, &Probe::Hit));

    // The first raise calls the list as read at its start: first, second. The next one reads a
    // list without "second" and adds only "first". An object that unsubscribes during a raise
    // therefore has to stay alive until that raise ends.
    GameEventManager::TriggerFinish();
    GameEventManager::TriggerFinish();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(GameEventManagerTest, FailingFinishListenerReachesTheCaller)
{
    Probe repeat{&log, "repeat", {}}, after{&log, "after", {}};
    Subscribe(GameEventManager::OnButtonRepetitionClick(), Listener::Bind(&repeat, &Probe::Hit));
    // Placed between the clearing of the repeat presses and the "after" listener, to show what has
    // happened by the time of the failure and what has not.
    Subscribe(GameEventManager::OnFinish(), Listener([] { throw std::runtime_error("save failed"); }));
    Subscribe(GameEventManager::OnFinish(), Listener::Bind(&after, &Probe::Hit));

    // The hub does not swallow the exception: it leaves the trigger and ends the raise, so
    // listeners further down the list miss the event.
    EXPECT_THROW(GameEventManager::TriggerFinish(), std::runtime_error);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(log.empty()) << "the listener after the failure is not called; the repeat presses were cleared first";
}

TEST_F(GameEventManagerTest, ListenersAddedFromSeveralThreadsAreAllCalled)
{
    constexpr int Threads = 4;
    constexpr int PerThread = 50;
    // 4 * 50 = 200 probes with a log each, so a lost or doubled addition shows up on the very
    // probe it concerns.
    std::vector<std::vector<std::string>> logs(Threads * PerThread);
    std::vector<Probe> probes;
    // Both vectors are complete before the first thread starts and are not resized afterwards, so
    // the addresses handed to the hub stay good.
    probes.reserve(logs.size());
    for (auto& probeLog : logs)
        probes.push_back({&probeLog, "p", {}});

    // Holds each thread until all four have arrived, so that their additions really overlap.
    std::latch start(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run; the
        // rest outlives the join and can be shared by reference.
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            // Each thread has its own stretch of probes: thread 2 takes 100 to 149. Only the hub's
            // list is contended.
            for (int i = 0; i < PerThread; ++i)
                GameEventManager::OnFinish().Add(&probes[t * PerThread + i], &Probe::Hit);
        });
    }
    // Triggers belong to one thread, so every addition has to be complete before the raise.
    for (auto& thread : threads)
        thread.join();

    GameEventManager::TriggerFinish();
    for (auto& probe : probes) {
        // EXPECT lets the loop go on after a failure, so every probe is still removed before it is
        // destroyed.
        EXPECT_EQ(probe.log->size(), 1u);
        GameEventManager::OnFinish().Remove(&probe, &Probe::Hit);
    }
    // With all 200 removed, this raise must leave every log at one entry.
    GameEventManager::TriggerFinish();
    for (auto& probe : probes)
        EXPECT_EQ(probe.log->size(), 1u);
}

} // namespace
