/*
 * These tests drive a StateMachine over two fake states and compare the order of everything that
 * happens. The states and the machine's listeners write into one shared trace, g_trace, while the
 * tests raise the states' own events to ask for moves. Enter and Exit each suspend for a frame, so
 * a full move from one state to the other needs two steps before its end can be checked.
 */
#include "shell/statemachine/StateMachine.h"

#include "engine/async/Delay.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

using namespace Velmora::StateMachine;
using ::testing::ElementsAre;

namespace {

// Other files of a unity batch may bring namespace Velmora into scope; name the class, not its namespace.
using Velmora::StateMachine::StateMachine;

// One list for states and machine events keeps their order relative to each other. It is global
// and outlives a test, so SetUp clears it.
std::vector<std::string> g_trace;

class TestState : public IState<StateId>, public IResetable {
public:
    explicit TestState(StateId id, std::string name) : _id(id), _name(std::move(name)) {}
    engine::EventAccessor<StateId> Completed() override { return engine::EventAccessor<StateId>(completed); }
    engine::EventAccessor<> PreviousStateRequested() override { return engine::EventAccessor<>(previous); }
    engine::EventAccessor<StateId> NextStateRequested() override { return engine::EventAccessor<StateId>(next); }
    StateId Id() const override { return _id; }
    engine::Task<> Enter() override
    {
        // The entry is written before the first suspension, so it is in the trace as soon as the
        // machine calls Enter. The wait after it keeps the move unfinished until a later frame.
        g_trace.push_back(_name + ".Enter");
        co_await engine::Tasks::NextFrame();
    }
    engine::Task<> Exit() override
    {
        g_trace.push_back(_name + ".Exit");
        co_await engine::Tasks::NextFrame();
    }
    void Reset() override { g_trace.push_back(_name + ".Reset"); }
    void Dispose() override { g_trace.push_back(_name + ".Dispose"); }

    // The events are public so that a test can raise them as if the state had asked; the accessors
    // above wrap these same objects.
    engine::Event<StateId> completed, next;
    engine::Event<> previous;

private:
    StateId _id;
    std::string _name;
};

class StateMachineTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_trace.clear();
        a = std::make_shared<TestState>(StateId::Welcome, "A");
        b = std::make_shared<TestState>(StateId::Login, "B");
    }
    std::unique_ptr<StateMachine<StateId>> Make(std::function<void()> overrideFn = nullptr)
    {
        auto m = std::make_unique<StateMachine<StateId>>(std::vector<std::shared_ptr<IState<StateId>>>{a, b}, overrideFn);
        // The listeners are added before any move, so the very first update is traced too. The
        // number is the id's integer value: 5 for Welcome, 6 for Login.
        m->OnStateUpdated().Add([](StateId id) { g_trace.push_back("updated " + std::to_string(int(id))); });
        m->OnExitRequested().Add([] { g_trace.push_back("exit requested"); });
        return m;
    }
    std::shared_ptr<TestState> a, b;
};

TEST_F(StateMachineTest, FirstMoveEntersWithoutHistory)
{
    auto m = Make();
    m->GoToState(StateId::Welcome, false);
    // No step is needed: the move runs up to the wait inside Enter within the call itself.
    EXPECT_THAT(g_trace, ElementsAre("updated 5", "A.Enter"));
    EXPECT_EQ(m->HistoryCount(), 0u);
}

TEST_F(StateMachineTest, NextThenBackReturnsAndEmptiesTheHistory)
{
    auto m = Make();
    m->GoToState(StateId::Welcome, false);
    Step();
    a->next.Raise(StateId::Login);
    // One frame ends the wait in A's Exit, after which B is entered; the next ends the wait in B's
    // Enter.
    Step(2);
    EXPECT_EQ(m->CurrentState(), b);
    EXPECT_EQ(m->HistoryCount(), 1u);
    b->previous.Raise();
    Step(2);
    EXPECT_EQ(m->CurrentState(), a);
    EXPECT_EQ(m->HistoryCount(), 0u);
    EXPECT_THAT(g_trace, ElementsAre("updated 5", "A.Enter", "A.Exit", "updated 6", "B.Enter", "B.Exit", "updated 5", "A.Enter"));
    // The history is empty again, so a further request to go back has no state to return to and
    // asks for an exit at once.
    a->previous.Raise();
    EXPECT_EQ(g_trace.back(), "exit requested");
}

TEST_F(StateMachineTest, AMoveToTheCurrentStatePushesItAndAPreviousRequestThenExits)
{
    auto m = Make();
    m->GoToState(StateId::Welcome, false);
    Step();
    m->GoToState(StateId::Welcome, false);
    EXPECT_EQ(m->HistoryCount(), 1u);
    g_trace.clear();
    // The only history entry is the current state itself. Going back takes it off, 1 to 0, finds
    // no other state and asks for an exit, without exiting or entering A again.
    a->previous.Raise();
    EXPECT_THAT(g_trace, ElementsAre("exit requested"));
    EXPECT_EQ(m->HistoryCount(), 0u);
}

TEST_F(StateMachineTest, TheOverrideReplacesPreviousHandling)
{
    int overrides = 0;
    auto m = Make([&] { ++overrides; });
    m->GoToState(StateId::Welcome, false);
    // With an empty history this request would normally end in "exit requested"; the count of 0
    // below shows that the override runs instead of that handling, not beside it.
    a->previous.Raise();
    EXPECT_EQ(overrides, 1);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "exit requested"), 0);
}

TEST_F(StateMachineTest, CompletionIsForwardedAndResetDetaches)
{
    auto m = Make();
    std::vector<StateId> completed;
    m->StateCompleted().Add([&](StateId id) { completed.push_back(id); });
    m->GoToState(StateId::Welcome, false);
    a->completed.Raise(StateId::Welcome);
    EXPECT_THAT(completed, ElementsAre(StateId::Welcome));
    EXPECT_EQ(m->CurrentState(), a);
    // A reset drops the current state and detaches from its events but does not call its Exit. The
    // move to Login further down then counts as a first move: nothing is pushed, so the history
    // stays at 0.
    m->Reset();
    EXPECT_EQ(m->CurrentState(), nullptr);
    a->completed.Raise(StateId::Welcome);
    EXPECT_EQ(completed.size(), 1u) << "nothing is attached after a reset";
    m->GoToState(StateId::Login, false);
    EXPECT_EQ(m->CurrentState(), b);
    EXPECT_EQ(m->HistoryCount(), 0u);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "A.Exit"), 0) << "reset does not exit";
}

TEST_F(StateMachineTest, AnUnknownIdChangesNothingAndIsLogged)
{
    auto m = Make();
    m->GoToState(StateId::Welcome, false);
    Step();
    g_trace.clear();
    // Menu is a valid id, but the machine was given no state for it. The lookup has to fail before
    // the current state is exited, or the machine would be left between states.
    m->GoToState(StateId::Menu, false);
    Step();
    EXPECT_EQ(m->CurrentState(), a);
    EXPECT_TRUE(g_trace.empty()) << "the current state was not exited";
    EXPECT_EQ(m->HistoryCount(), 0u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no state for the requested id"));
    // A must still be attached after the refused move, or this request would go unheard.
    a->next.Raise(StateId::Login);
    Step(2);
    EXPECT_EQ(m->CurrentState(), b) << "the machine goes on working";
}

TEST_F(StateMachineTest, DuplicateIdsAreRefusedAndDisposeReachesEveryState)
{
    auto dup = std::make_shared<TestState>(StateId::Welcome, "A2");
    // The two states are different objects, so it is the equal id that makes the constructor
    // throw.
    EXPECT_THROW((StateMachine<StateId>({a, dup})), std::invalid_argument);
    auto m = Make();
    m->Dispose();
    // No state was ever entered, yet both are disposed, in the order they were given.
    EXPECT_THAT(g_trace, ElementsAre("A.Dispose", "B.Dispose"));
}

} // namespace
