/*
 * Runs an engine through whole frames and checks which callbacks behaviours get, in what order,
 * and what scene loads, destruction and lookups do to the objects. Small behaviours write their
 * callbacks to lists or counters, the test steps the engine, and the record is compared with the
 * expected one. Two of the lists are globals that outlive a test, so they are cleared before a new
 * record is made. Many cases turn on what happens inside a call, such as SetActive or
 * DestroyImmediate, and what waits for the next step.
 */
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FrameEnds.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

using namespace engine;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

std::vector<std::string> g_calls;

// Logs the callbacks that mark a change of state but only counts Update, so the expected lists do
// not depend on how many frames a script steps.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string id_ = "R") : id(std::move(id_)) {}
    std::string id;
    int updates = 0;

protected:
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { ++updates; }
    void LateUpdate() override {}
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

struct LifecycleCase {
    const char* name;
    std::function<void(Engine&)> script;
    std::vector<std::string> expected;
};

// The object is switched off before the component is added, so with active false the Recorder
// joins an object that is already inactive and gets no Awake until it is activated. The object and
// its Recorder share the name, which is what the logged calls begin with.
Recorder* Make(const std::string& name, Transform* parent = nullptr, bool active = true)
{
    auto* obj = SceneObject::Create(name, parent);
    obj->SetActive(active);
    return obj->AddComponent<Recorder>(name);
}

TEST_F(LifecycleTest, OrderAcrossCreationActivationDisablingAndDestruction)
{
    const float dt = 1.0f / 60.0f;
    std::vector<LifecycleCase> cases = {
        {"create then step",
         [&](Engine& e) {
             Make("A");
             e.Step(dt);
             e.Step(dt);
         },
         {"A.Awake", "A.OnEnable", "A.Start"}},
        {"inactive object wakes on activation",
         [&](Engine& e) {
             auto* r = Make("A", nullptr, false);
             e.Step(dt);
             // The marker splits the record in two. It comes first in the expected list, which
             // shows that the step before it called nothing on the inactive object.
             g_calls.push_back("--");
             r->GetSceneObject()->SetActive(true);
             e.Step(dt);
         },
         {"--", "A.Awake", "A.OnEnable", "A.Start"}},
        {"disabled behaviour wakes but does not enable or start",
         [&](Engine& e) {
             auto* obj = SceneObject::Create("A");
             // The object is inactive while the component is added, so the behaviour is switched
             // off before it can wake or be enabled. Activation then gives Awake alone.
             obj->SetActive(false);
             auto* r = obj->AddComponent<Recorder>("A");
             r->SetEnabled(false);
             obj->SetActive(true);
             e.Step(dt);
             g_calls.push_back("--");
             r->SetEnabled(true);
             e.Step(dt);
         },
         {"A.Awake", "--", "A.OnEnable", "A.Start"}},
        {"deactivating a parent disables the children",
         [&](Engine& e) {
             auto* p = Make("P");
             Make("C", p->GetTransform());
             e.Step(dt);
             // Drops the calls of creation and start, so the expected list also shows that
             // switching the parent off and on again repeats neither Awake nor Start.
             g_calls.clear();
             p->GetSceneObject()->SetActive(false);
             // No step follows: OnDisable and OnEnable run inside SetActive, the parent's before
             // the child's.
             p->GetSceneObject()->SetActive(true);
         },
         {"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}},
        {"destroy at the end of the frame cascades to children",
         [&](Engine& e) {
             auto* p = Make("P");
             Make("C", p->GetTransform());
             e.Step(dt);
             g_calls.clear();
             Object::Destroy(p->GetSceneObject());
             // Logged right after the request and expected first, so Destroy itself has called
             // nothing yet. In the step, both objects are disabled before either gets OnDestroy.
             g_calls.push_back("asked");
             e.Step(dt);
         },
         {"asked", "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}},
        {"destroying a never-active object calls nothing",
         [&](Engine& e) {
             auto* r = Make("A", nullptr, false);
             // The object was inactive from before its Recorder was added, so Awake never ran, and
             // without it neither OnDisable nor OnDestroy is due.
             Object::Destroy(r->GetSceneObject());
             e.Step(dt);
         },
         {}},
        {"destroying a component alone",
         [&](Engine& e) {
             auto* r = Make("A");
             e.Step(dt);
             g_calls.clear();
             // Both callbacks have run by the time this returns, as the script ends without a
             // step.
             Object::DestroyImmediate(r);
         },
         {"A.OnDisable", "A.OnDestroy"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine();
        // Cleared after the restart, so that nothing the previous case's objects log while their
        // engine goes away counts for this case.
        g_calls.clear();
        c.script(*engine);
        EXPECT_THAT(g_calls, ElementsAreArray(c.expected));
    }
}

// The frame loop calls Update, LateUpdate and FixedUpdate only on behaviours that have their
// own, through lists that follow the behaviours: in creation order, a behaviour made in an
// Update first called in the next frame, one destroyed at once never called again, and an
// override below a base without one called like any other.
namespace phases {
// Separate from g_calls and not cleared by SetUp, so the tests that use it clear it themselves.
std::vector<std::string> g_order;
class Plain : public Behaviour {};
// Logs its Update and LateUpdate, and can carry one action to run from inside an Update, in the
// middle of the frame loop.
class Ticker : public Behaviour {
public:
    explicit Ticker(std::string id_, std::function<void()> then_ = {}) : id(std::move(id_)), then(std::move(then_)) {}
    std::string id;
    std::function<void()> then;

protected:
    void Update() override
    {
        g_order.push_back(id + ".Update");
        // The action is taken out of the member before it is called, so it runs in one Update
        // only. Left in place, the action of the test below would reach for the doomed object
        // again after destroying it.
        if (then) std::exchange(then, {})();
    }
    void LateUpdate() override { g_order.push_back(id + ".LateUpdate"); }
};
// Its direct base overrides no phase, so the FixedUpdate has to be found two levels below
// Behaviour.
class Below : public Plain {
protected:
    void FixedUpdate() override { g_order.push_back("below.FixedUpdate"); }
};
} // namespace phases

TEST_F(LifecycleTest, OnlyBehavioursWithTheirOwnPhasesAreCalledInCreationOrder)
{
    using namespace phases;
    g_order.clear();
    // The action below captures this pointer by reference. It is still null when the action is
    // made and is set before the first step runs it.
    Ticker* doomed = nullptr;
    for (int i = 0; i < 50; ++i) SceneObject::Create("plain")->AddComponent<Plain>();
    SceneObject::Create("a")->AddComponent<Ticker>("a", [&] {
        SceneObject::Create("late")->AddComponent<Ticker>("late");
        // The doomed object comes after "a" in creation order, so it is destroyed before its turn
        // in this same frame. Neither its Update nor its LateUpdate may appear.
        Object::DestroyImmediate(doomed->GetSceneObject());
    });
    doomed = SceneObject::Create("doomed")->AddComponent<Ticker>("doomed");
    SceneObject::Create("below")->AddComponent<Below>();
    SceneObject::Create("b")->AddComponent<Ticker>("b");
    // With this fixed step, each of the two frames checked last holds exactly one FixedUpdate.
    Time::SetFixedDeltaTime(1.0f / 60);
    Step();
    // Fixed steps come before the frame's starts: none in the first frame.
    EXPECT_THAT(g_order, ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));
    g_order.clear();
    Step(2);
    // "late" was made during the first frame and got neither phase there. From the second frame on
    // it runs after "b", as creation order asks.
    EXPECT_THAT(g_order, ElementsAre("below.FixedUpdate", "a.Update", "b.Update", "late.Update", "a.LateUpdate",
                                     "b.LateUpdate", "late.LateUpdate", "below.FixedUpdate", "a.Update", "b.Update",
                                     "late.Update", "a.LateUpdate", "b.LateUpdate", "late.LateUpdate"));
}

// Among many behaviours that never run (switched off, never started), each frame calls exactly
// those a read of every one would: one switched back on by an earlier one's Update in the same
// frame, one switched off by it not, one started that frame, and the same again once nothing
// changes between frames.
TEST_F(LifecycleTest, AFrameAmongManyIdleBehavioursCallsThoseSwitchedOnAndOffMeanwhile)
{
    using namespace phases;
    g_order.clear();
    auto* a = SceneObject::Create("a")->AddComponent<Ticker>("a");
    for (int i = 0; i < 300; ++i) {
        auto* idle = SceneObject::Create("idle");
        idle->AddComponent<Ticker>("idle");
        // Switched off before the first frame, so these 300 behaviours sit between "a" and "b" in
        // creation order without ever being started.
        idle->SetActive(false);
    }
    auto* b = SceneObject::Create("b")->AddComponent<Ticker>("b");
    auto* c = SceneObject::Create("c")->AddComponent<Ticker>("c");
    // Runs one frame with the given action inside the Update of "a" and returns the Update calls
    // alone, in order. An empty action is skipped by Ticker.
    auto frame = [&](std::function<void()> inA) {
        g_order.clear();
        a->then = std::move(inA);
        Step();
        std::vector<std::string> updates;
        for (const auto& call : g_order)
            if (call.ends_with(".Update")) updates.push_back(call);
        return updates;
    };
    EXPECT_THAT(frame({}), ElementsAre("a.Update", "b.Update", "c.Update"));
    b->GetSceneObject()->SetActive(false);
    EXPECT_THAT(frame({}), ElementsAre("a.Update", "c.Update"));
    EXPECT_THAT(frame({}), ElementsAre("a.Update", "c.Update"));
    // "a" runs first, so both switches fall before the turns of "b" and "c". "b" is called in this
    // very frame, and "c" is already left out of it.
    EXPECT_THAT(frame([&] {
        b->GetSceneObject()->SetActive(true);
        c->SetEnabled(false);
    }),
                ElementsAre("a.Update", "b.Update"));
    EXPECT_THAT(frame({}), ElementsAre("a.Update", "b.Update"));
    // "d" is made in mid-frame, so it has not been started when the updates run and appears one
    // frame later.
    EXPECT_THAT(frame([] { SceneObject::Create("d")->AddComponent<Ticker>("d"); }), ElementsAre("a.Update", "b.Update"));
    EXPECT_THAT(frame({}), ElementsAre("a.Update", "b.Update", "d.Update"));
    c->SetEnabled(true);
    Object::DestroyImmediate(b->GetSceneObject());
    // "c" returns to its old place before "d": being switched off and on does not move a behaviour
    // to the end of the order.
    EXPECT_THAT(frame({}), ElementsAre("a.Update", "c.Update", "d.Update"));
    EXPECT_THAT(frame({}), ElementsAre("a.Update", "c.Update", "d.Update"));
}

TEST_F(LifecycleTest, UpdateRunsOnlyWhileActiveAndEnabled)
{
    auto* r = Make("A");
    Step(3);
    EXPECT_EQ(r->updates, 3);
    r->SetEnabled(false);
    Step(2);
    EXPECT_EQ(r->updates, 3);
    r->SetEnabled(true);
    // The behaviour is enabled again but its object is off, so each of the two switches is shown
    // to stop updates by itself.
    r->GetSceneObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(r->updates, 3);
}

TEST_F(LifecycleTest, RefReadsNullAfterDestruction)
{
    auto* r = Make("A");
    Ref<Recorder> ref(r);
    Ref<SceneObject> goRef(r->GetSceneObject());
    // A Ref to a derived type converts to a Ref to its base and reads null after the destruction
    // just as the original does.
    Ref<Behaviour> baseRef = ref;
    EXPECT_TRUE(ref);
    Object::Destroy(r->GetSceneObject());
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(baseRef);
    // The references can still be asked after the object is gone. The raw pointer r must not be
    // used from here on.
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForScaledTime)
{
    auto* obj = SceneObject::Create("A");
    Ref<SceneObject> ref(obj);
    Object::Destroy(obj, 0.5f);
    // 29 frames make 0.483 s, short of the delay, and the two that follow make 0.517 s. Going one
    // frame past 0.5 s keeps the check clear of rounding at the thirtieth.
    Step(29, 1.0f / 60);
    EXPECT_TRUE(ref);
    Step(2, 1.0f / 60);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DelayedDestroyFollowsGameTimeAndWaitsOutAPause)
{
    auto* obj = SceneObject::Create("A");
    Ref<SceneObject> ref(obj);
    Time::SetTimeScale(0);
    // Sets the two clocks apart before the delay begins, so that a delay counted from the wrong
    // clock would show.
    Step(60, 1.0f / 60); // the game clock falls a second behind the real one
    Object::Destroy(obj, 1);
    Step(120, 1.0f / 60); // two seconds paused
    EXPECT_TRUE(ref) << "no game time has passed";
    Time::SetTimeScale(0.5f);
    Step(119, 1.0f / 60); // 0.99 s of game time
    EXPECT_TRUE(ref);
    // 121 frames at half speed make 1.008 s of game time, just past the delay of 1 s.
    Step(2, 1.0f / 60);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FixedStepsFollowTheTimeScale)
{
    struct Fixed : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    struct Case {
        float timeScale;
        int steps; // in one second of frames, at the default fixed step of 0.02 s
    };
    for (Case c : {Case{1, 50}, Case{0.5f, 25}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale);
        RestartEngine();
        auto* fixed = SceneObject::Create("F")->AddComponent<Fixed>();
        Step(); // started
        // The frame that starts the behaviour is not part of the measured second, so whatever it
        // counted is dropped.
        fixed->steps = 0;
        Time::SetTimeScale(c.timeScale);
        // At time scale 0.5 the 60 frames advance game time by 0.5 s, and 0.5 / 0.02 gives 25
        // steps. At 0 game time stands still and no step is due.
        Step(60, 1.0f / 60);
        EXPECT_EQ(fixed->steps, c.steps);
    }
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndOthersStillRun)
{
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Made before the Recorder, so it throws first. The Recorder's one update then shows that the
    // exception did not end the frame's loop.
    SceneObject::Create("T")->AddComponent<Thrower>();
    auto* r = Make("A");
    Step();
    EXPECT_EQ(r->updates, 1);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "boom"));
}

TEST_F(LifecycleTest, FindByNameTypeAndTag)
{
    auto* a = Make("Alpha");
    auto* child = SceneObject::Create("Child", a->GetTransform());
    child->SetTag("Player");
    auto* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    EXPECT_EQ(SceneObject::Find("Alpha"), a->GetSceneObject());
    EXPECT_EQ(SceneObject::Find("Alpha/Child"), child);
    // The object exists but is inactive, and a search by name passes over it.
    EXPECT_EQ(SceneObject::Find("Hidden"), nullptr);
    EXPECT_EQ(SceneObject::FindWithTag("Player"), child);
    EXPECT_EQ(SceneObject::FindObjectOfType<Recorder>(), a);
    // This search starts from the transform and names its child without the parent's own name,
    // unlike the path given to SceneObject::Find above.
    EXPECT_EQ(a->GetTransform()->Find("Child"), child->GetTransform());
}

TEST_F(LifecycleTest, SceneLoadsReplaceObjectsButKeepDontDestroyOnLoad)
{
    engine->GetRegistry().RegisterScene("One", [](Scene&) { Make("InOne"); });
    engine->GetRegistry().RegisterScene("Two", [](Scene&) { Make("InTwo"); });
    std::vector<std::string> loaded;
    SceneManager::AddSceneLoadedListener([&](Scene* s, LoadSceneMode) { loaded.push_back(s->Name()); });
    SceneManager::LoadScene("One");
    // Made after "One" has loaded, so it belongs to what the next load replaces and survives only
    // because it is marked on the next line.
    auto* keeper = Make("Keeper");
    Object::KeepAcrossSceneLoads(keeper->GetSceneObject());
    Ref<SceneObject> inOne(SceneObject::Find("InOne"));
    // Found without a step, so this first load, asked for outside a frame, has built its scene by
    // the time LoadScene returns.
    ASSERT_TRUE(inOne);
    Step();
    SceneManager::LoadScene("Two");
    Step();
    EXPECT_FALSE(inOne);
    EXPECT_NE(SceneObject::Find("InTwo"), nullptr);
    EXPECT_NE(SceneObject::Find("Keeper"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Two");
    EXPECT_THAT(loaded, ElementsAre("One", "Two"));
}

// What measures whole frames (a window's frame rate line) takes their end after the scene loads
// and destruction that follow the drawing: a scene built at a frame's end is that frame's work.
TEST_F(LifecycleTest, FrameEndsComeAfterTheFramesSceneLoadsAndDestruction)
{
    using Clock = FrameEnds::Clock;
    // A zero time point stands for "has not happened". The two ASSERT_NE checks below rely on it,
    // as a zero time would pass the comparisons with the frame's end.
    Clock::time_point built{}, destroyed{};
    struct Noted : Behaviour {
        Clock::time_point* at = nullptr;
        void OnDestroy() override { *at = Clock::now(); }
    };
    engine->GetRegistry().RegisterScene("Level", [&](Scene&) {
        Make("InLevel");
        built = Clock::now();
    });
    auto& ends = engine->Service<FrameEnds>();
    auto* doomed = Make("Doomed")->GetSceneObject()->AddComponent<Noted>();
    // OnDestroy writes through this pointer without checking it, so it has to be set before the
    // object can be destroyed.
    doomed->at = &destroyed;
    Object::Destroy(doomed->GetSceneObject());
    SceneManager::LoadScene("Level");
    Step();
    ASSERT_NE(built, Clock::time_point{}) << "the scene was built in the frame";
    ASSERT_NE(destroyed, Clock::time_point{}) << "the object was destroyed in the frame";
    EXPECT_GE(ends.last, built);
    EXPECT_GE(ends.last, destroyed);
    // A copy is needed, because ends is a reference to the engine's own service and its last
    // changes with the next frame.
    const auto first = ends.last;
    Step();
    EXPECT_GT(ends.last, first) << "each frame's end is taken";
}

TEST_F(LifecycleTest, AsyncSceneLoadReportsProgressAndHonoursActivation)
{
    engine->GetRegistry().RegisterScene("Level", [](Scene&) { Make("InLevel"); });
    auto op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    // Activation is withheld before the first step, so the load cannot finish early. It stops at
    // 0.9 with nothing of the scene built, however many frames pass.
    op->SetAllowSceneActivation(false);
    Step(3);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_EQ(SceneObject::Find("InLevel"), nullptr);
    op->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_NE(SceneObject::Find("InLevel"), nullptr);
    // The load was additive, so the scene that was there before still counts beside "Level".
    EXPECT_EQ(SceneManager::SceneCount(), 2);

    auto unload = SceneManager::UnloadSceneAsync("Level");
    Step(2);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(SceneObject::Find("InLevel"), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneFailsWithError)
{
    // A name that was not registered still gives an operation to ask. It ends as done, so a caller
    // that waits for IsDone is not held for ever and has to read Error to learn of the failure.
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    Step(2);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Error().empty());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(LifecycleTest, SceneObjectsWakeAfterTheWholeSceneIsBuilt)
{
    struct Finder : Behaviour {
        bool sawLater = false;
        void Awake() override { sawLater = SceneObject::Find("Later") != nullptr; }
    };
    Finder* finder = nullptr;
    engine->GetRegistry().RegisterScene("S", [&](Scene&) {
        // "First" is made before "Later" exists. An Awake run at creation would find nothing, so
        // sawLater is true only if waking waits for the builder to end.
        finder = SceneObject::Create("First")->AddComponent<Finder>();
        SceneObject::Create("Later");
    });
    SceneManager::LoadScene("S");
    ASSERT_NE(finder, nullptr);
    EXPECT_TRUE(finder->sawLater);
}

} // namespace

namespace {

TEST_F(LifecycleTest, BehavioursHearTheHostPauseAndFocus)
{
    struct Listener : Behaviour {
        std::vector<std::string> heard;
        void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
        void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    };
    auto* l = SceneObject::Create("L")->AddComponent<Listener>();
    auto* hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    // Added to an object that is already inactive, so this listener does not wake and the host's
    // messages pass it by.
    auto* asleep = hidden->AddComponent<Listener>();
    Application::SimulatePause(true);
    Application::SimulateFocus(false);
    Application::SimulatePause(false);
    // The messages arrive inside the Simulate calls, with no step between, and the loss of focus
    // is heard even while paused.
    EXPECT_THAT(l->heard, ElementsAre("pause", "blur", "resume"));
    EXPECT_TRUE(asleep->heard.empty()) << "a behaviour that never woke hears nothing";
}

} // namespace

namespace {
// Names the root objects of the active scene in the order the scene lists them. Children are not
// included.
std::vector<std::string> RootNames()
{
    std::vector<std::string> names;
    for (SceneObject* o : SceneManager::GetActiveScene()->GetRootSceneObjects()) names.push_back(o->Name());
    return names;
}
} // namespace

// Objects destroyed from the front, the middle and the back leave the others in creation order,
// counted, and objects made afterwards come after them; past half the list taken it closes up.
TEST_F(LifecycleTest, DestroyedObjectsLeaveTheOthersInCreationOrder)
{
    Scene* scene = SceneManager::GetActiveScene();
    const int before = scene->ObjectCount();
    std::vector<SceneObject*> made;
    for (int i = 0; i < 8; ++i) made.push_back(SceneObject::Create("o" + std::to_string(i)));
    Object::DestroyImmediate(made[0]);
    Object::DestroyImmediate(made[4]);
    Object::DestroyImmediate(made[7]);
    // Three of the eight are gone, which leaves five more than before the test.
    EXPECT_EQ(scene->ObjectCount(), before + 5);
    auto* late = SceneObject::Create("late");
    EXPECT_THAT(RootNames(), ElementsAre("o1", "o2", "o3", "o5", "o6", "late"));
    // Takes all the rest but "o6", so the list has to close up around an object that was neither
    // first nor last in it.
    for (int i : {1, 2, 3, 5}) Object::DestroyImmediate(made[size_t(i)]);
    Object::DestroyImmediate(late);
    EXPECT_THAT(RootNames(), ElementsAre("o6"));
    EXPECT_EQ(scene->ObjectCount(), before + 1);
    Object::DestroyImmediate(made[6]);
    EXPECT_EQ(scene->ObjectCount(), before);
    EXPECT_TRUE(RootNames().empty());
}
