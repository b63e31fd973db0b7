// The quest bus: listener order and identity, the do-nothing listener, changes during a raise,
// and listeners whose component is gone.
#include "GameContents/kits/quests/HoleChannels.h"
#include "GameContents/kits/quests/Registration.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace GameContents::Quests::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// One shared log for the listeners of the channel tests, so the order across several objects can
// be compared. It outlives each test, which is why SetUp clears it and the table test clears it
// again for each case.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

struct Listener {
    std::string name;
    Registration<>* channel = nullptr;
    void Hear() { Calls().push_back(name); }
    void HearOther() { Calls().push_back(name + "'"); }
    // Logs before it removes itself, so the raise that triggers the removal still shows in the
    // record. `channel` has to be set before the raise.
    void RemoveSelf()
    {
        Calls().push_back(name);
        channel->RemoveListener(this, &Listener::RemoveSelf);
    }
    Listener* added = nullptr;
    // Adds `added` again at every raise. From the second raise on, that is a re-add of a listener
    // already held, which moves it to the end instead of doubling it.
    void AddOther()
    {
        Calls().push_back(name);
        channel->AddListener(added, &Listener::Hear);
    }
};

class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override { Calls().clear(); }
    Listener a{"A"}, b{"B"}, c{"C"};
};

// Each case: what is done to a fresh channel, and the calls that two raises make.
struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture: what a case needs comes
    // in as the channel and the listeners named A, B and C.
    void (*act)(Registration<>&, Listener&, Listener&, Listener&);
    std::vector<std::string> calls;
};

const Case kCases[] = {
    {"never subscribed", [](Registration<>&, Listener&, Listener&, Listener&) {}, {}},
    {"the same listener twice is held once",
     [](Registration<>& r, Listener& a, Listener&, Listener&) {
         r.AddListener(&a, &Listener::Hear);
         r.AddListener(&a, &Listener::Hear);
     },
     {"A", "A"}},
    {"adding again moves it to the end",
     [](Registration<>& r, Listener& a, Listener& b, Listener&) {
         r.AddListener(&a, &Listener::Hear);
         r.AddListener(&b, &Listener::Hear);
         // The re-add takes A from the front and puts it behind B, so each raise gives B, A. Had
         // it been ignored, the record would read A, B, A, B.
         r.AddListener(&a, &Listener::Hear);
     },
     {"B", "A", "B", "A"}},
    {"same object, other method is another listener",
     [](Registration<>& r, Listener& a, Listener&, Listener&) {
         r.AddListener(&a, &Listener::Hear);
         r.AddListener(&a, &Listener::HearOther);
     },
     {"A", "A'", "A", "A'"}},
    {"removing an absent one or twice leaves the others",
     [](Registration<>& r, Listener& a, Listener& b, Listener& c) {
         r.AddListener(&a, &Listener::Hear);
         r.AddListener(&b, &Listener::Hear);
         // C was never added, and B is removed twice below. Neither may touch A, the one listener
         // left for both raises.
         r.RemoveListener(&c, &Listener::Hear);
         r.RemoveListener(&b, &Listener::Hear);
         r.RemoveListener(&b, &Listener::Hear);
     },
     {"A", "A"}},
    {"one that removes itself is called in that raise only",
     [](Registration<>& r, Listener& a, Listener& b, Listener&) {
         a.channel = &r;
         // The first raise gives A, B although A is gone from the channel before B is called. The
         // second gives only B.
         r.AddListener(&a, &Listener::RemoveSelf);
         r.AddListener(&b, &Listener::Hear);
     },
     {"A", "B", "B"}},
    {"one added during a raise is called from the next",
     [](Registration<>& r, Listener& a, Listener& b, Listener&) {
         a.channel = &r;
         a.added = &b;
         // Raise one calls A, which adds B too late to be heard. Raise two calls A, which re-adds
         // B, and B still gets its call. That makes A, A, B.
         r.AddListener(&a, &Listener::AddOther);
     },
     {"A", "A", "B"}},
};

TEST_F(RegistrationTest, EdgeCasesOfOneChannel)
{
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        Calls().clear();
        // New listeners for each case, because some cases store the address of the case's own
        // channel in them, and that channel ends with the loop pass.
        Listener x{"A"}, y{"B"}, z{"C"};
        Registration<> channel;
        test.act(channel, x, y, z);
        channel.Invoke();
        channel.Invoke();
        EXPECT_THAT(Calls(), ElementsAreArray(test.calls));
    }
}

TEST_F(RegistrationTest, EveryChannelOfOneArgumentListSharesOneDoNothingListener)
{
    Registration<> first, second;
    Registration<int> typed;
    // The action list holds one entry while the count is 0: ListenerCount leaves out the
    // do-nothing listener.
    ASSERT_EQ(first.Action()->size(), 1u);
    EXPECT_EQ(first.ListenerCount(), 0u);
    EXPECT_TRUE(first.Action()->front() == second.Action()->front()) << "made once, cached for the type";
    EXPECT_EQ(typed.Action()->size(), 1u);
    // Nothing outside can name it: removing every listener there is leaves it in place.
    first.AddListener(&a, &Listener::Hear);
    // The first removal takes the listener out and the second finds nothing. The list must still
    // hold its one built-in entry after both.
    first.RemoveListener(&a, &Listener::Hear);
    first.RemoveListener(&a, &Listener::Hear);
    EXPECT_EQ(first.Action()->size(), 1u);
    first.Invoke();
    EXPECT_THAT(Calls(), IsEmpty());
}

struct Typed {
    std::vector<std::string> seen;
    void Three(int n, std::string s, bool f) { seen.push_back(std::to_string(n) + s + (f ? "!" : "")); }
};

TEST_F(RegistrationTest, TypedChannelsPassTheirArgumentsInOrder)
{
    Registration<int, std::string, bool> channel;
    Typed typed;
    channel.AddListener(&typed, &Typed::Three);
    channel.Invoke(3, "b", true);
    channel.Invoke(1, "a", false);
    EXPECT_THAT(typed.seen, ElementsAre("3b!", "1a"));
    Registration<int, int, int, int> four;
    int sum = 0;
    // Each argument gets its own decimal place, so a swapped pair would show: 1, 2, 3, 4 give 1000
    // + 200 + 30 + 4 = 1234.
    four.AddListener([&sum](int w, int x, int y, int z) { sum = w * 1000 + x * 100 + y * 10 + z; });
    four.Invoke(1, 2, 3, 4);
    EXPECT_EQ(sum, 1234);
}

// An exception leaves Invoke uncaught, so listeners behind the one that throws miss that raise. A
// stands before it and is heard, B stands after it and is not.
TEST_F(RegistrationTest, AFailingListenerEndsTheRaiseAndReachesTheRaiser)
{
    Registration<> channel;
    channel.AddListener(&a, &Listener::Hear);
    channel.AddListener([] { throw std::runtime_error("boom"); });
    channel.AddListener(&b, &Listener::Hear);
    EXPECT_THROW(channel.Invoke(), std::runtime_error);
    EXPECT_THAT(Calls(), ElementsAre("A"));
}

// A component that listens while it is enabled, as the quest's components do.
class Hearer : public engine::Behaviour {
public:
    Registration<>* channel = nullptr;
    int heard = 0;
    void Hear() { ++heard; }

protected:
    // Uses `channel` at once, so the field must be set before the component is first enabled. The
    // scene test does this by adding it to an inactive object.
    void OnEnable() override { channel->AddListener(this, &Hearer::Hear); }
    void OnDisable() override { channel->RemoveListener(this, &Hearer::Hear); }
};

// Unlike Hearer, it forgets to remove its listener.
class Forgetful : public engine::Behaviour {
public:
    Registration<>* channel = nullptr;
    // Static, because the count is read after the component itself has been destroyed.
    static inline int heard = 0;
    void Hear() { ++heard; }

protected:
    void Start() override { channel->AddListener(this, &Forgetful::Hear); }
};

class RegistrationSceneTest : public engine::test::EngineTest {};

TEST_F(RegistrationSceneTest, ReEnablingKeepsOneListenerAtTheEndAndDestroyingRemovesIt)
{
    // Static, so the channel outlives the test body and any component that still holds its
    // address, even if an assertion ends the test early.
    static Registration<> channel;
    auto* first = engine::SceneObject::Create("First");
    first->SetActive(false);
    auto* one = first->AddComponent<Hearer>();
    one->channel = &channel;
    first->SetActive(true);
    auto* second = engine::SceneObject::Create("Second");
    second->SetActive(false);
    auto* two = second->AddComponent<Hearer>();
    two->channel = &channel;
    second->SetActive(true);
    // Off and on again removes the first listener and adds it anew, so the order becomes second,
    // first while the count stays 2.
    first->SetActive(false);
    first->SetActive(true);
    ASSERT_EQ(channel.ListenerCount(), 2u);
    EXPECT_TRUE(channel.Action()->back() == engine::Delegate<>::Bind(one, &Hearer::Hear)) << "moved to the end";
    channel.Invoke();
    EXPECT_EQ(one->heard, 1);
    EXPECT_EQ(two->heard, 1);

    engine::Object::Destroy(second);
    // The count is checked after a frame has run, which gives the destruction time to take effect
    // and OnDisable to remove the listener.
    Step();
    EXPECT_EQ(channel.ListenerCount(), 1u) << "a destroyed component took its listener along";
    channel.Invoke();
    EXPECT_EQ(one->heard, 2);
    engine::Object::Destroy(first);
    Step();
    EXPECT_EQ(channel.ListenerCount(), 0u);
}

TEST_F(RegistrationSceneTest, AForgottenListenerOfADestroyedComponentIsNeverCalled)
{
    static Registration<> channel;
    auto* obj = engine::SceneObject::Create("Forgetful");
    // Setting the channel after AddComponent is early enough here, since Start reads it and the
    // test runs its first frame afterwards.
    obj->AddComponent<Forgetful>()->channel = &channel;
    Step();
    channel.Invoke();
    EXPECT_EQ(Forgetful::heard, 1);
    engine::Object::Destroy(obj);
    Step();
    // Nobody removed this listener, yet the raise must pass over it: the count stays at the 1 from
    // the raise before the destruction.
    channel.Invoke();
    EXPECT_EQ(Forgetful::heard, 1);
}

// Each module passes itself as the template argument, which gives it a set of channels apart from
// every other module's.
struct TransformHoles : HoleChannels<TransformHoles> {};
struct PlainHoles : HoleChannels<PlainHoles, Registration<>> {};

// The holes that report nothing stand among the plain channels in their place; each module's
// channels are its own.
TEST(HoleChannelsTest, PlainChannelsByFormAndOfTheirOwnModule)
{
    const auto withTransform = TransformHoles::Plain();
    const auto plain = PlainHoles::Plain();
    // Two fewer than the 33 of the plain form, where the two hole-done channels checked below at
    // places 21 and 22 are plain as well.
    EXPECT_EQ(withTransform.size(), 31u);
    ASSERT_EQ(plain.size(), 33u);
    EXPECT_EQ(plain[21], &PlainHoles::OnHoleFirstDone);
    EXPECT_EQ(plain[22], &PlainHoles::OnHoleSecondDone);
    EXPECT_EQ(plain[23], &PlainHoles::OnTaskFirst);
    EXPECT_EQ(plain.back(), &PlainHoles::OnRepitButton);
    std::set<Registration<>*> all(plain.begin(), plain.end());
    all.insert(withTransform.begin(), withTransform.end());
    // 31 + 33 = 64 distinct addresses: no channel is listed twice and the two modules share none.
    EXPECT_EQ(all.size(), 64u);
}

} // namespace
} // namespace GameContents::Quests::test
