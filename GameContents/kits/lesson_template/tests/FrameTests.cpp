/*
 * Tests for scene singletons, the repeat press, screen-shape buckets, the blackout panel, the
 * extension helpers and canvas-to-world maths. The fixture tests build scene objects, change them,
 * then run frames with Step, because fades, key presses and destruction are checked only after
 * frames have passed. Sixty frames make one second, so step counts read as times. Objects whose
 * fields must be set before they wake are made asleep and woken by hand. The probes count in
 * static members, which outlive the objects and so can be read after a destroy, but must be zeroed
 * before a test relies on them.
 */
#include "GameContents/kits/lesson_template/tests/LessonTest.h"

#include "GameContents/kits/lesson_template/blackout/BlackoutPanel.h"
#include "GameContents/kits/lesson_template/core/Layout.h"
#include "GameContents/kits/lesson_template/core/RepeatPressLesson.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/core/ScreenShape.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"

#include "engine/core/Files.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <stdexcept>

namespace GameContents::LessonTemplate::test {
namespace {

using ::testing::ElementsAre;
namespace Ext = ExtensionMethods;

// One probe per rule; each counts its wake-ups and clean-ups.
template <SecondInstance Rule>
class Probe : public SceneSingleton<Probe<Rule>> {
public:
    // Each rule instantiates its own class, so each has its own pair of counters, shared by all
    // instances under that rule.
    static inline int woken = 0, cleaned = 0;

protected:
    SecondInstance SecondInstanceRule() const override { return Rule; }
    void Wake() override { ++woken; }
    void CleanUp() override { ++cleaned; }
};

class SingletonTest : public LessonTest {};

TEST_F(SingletonTest, ALaterInstanceFollowsItsClassRule)
{
    // destroyed tells whether the second instance's object is gone after one frame. woken is the
    // total for both instances, so 2 means the second ran its Wake as well.
    struct Case {
        const char* name;
        bool destroyed;
        int woken;
    };
    // The rule is a template argument of Probe, so it cannot be a field of Case; the lambda is a
    // template and is called below through its explicit operator().
    auto check = [&]<SecondInstance Rule>(Case c) {
        using P = Probe<Rule>;
        P::woken = P::cleaned = 0;
        auto* first = Make<P>("First");
        auto* second = Make<P>("Second");
        EXPECT_EQ(P::Inst(), first) << c.name;
        EXPECT_FALSE(second->IsRegistered()) << c.name;
        // Taken before the frame runs, because second may point to a destroyed component
        // afterwards. The Ref turns false once its object is gone.
        engine::Ref<engine::SceneObject> secondObj = second->GetSceneObject();
        Step();
        EXPECT_EQ(bool(secondObj), !c.destroyed) << c.name;
        EXPECT_EQ(P::woken, c.woken) << c.name;
        EXPECT_EQ(P::Inst(), first) << c.name; // the later one's end leaves the slot alone
        engine::Object::Destroy(first->GetSceneObject());
        Step();
        // Under StayUnregistered the second instance is still alive here, yet the slot is empty: a
        // survivor is not promoted when the first one goes.
        EXPECT_EQ(P::Inst(), nullptr) << c.name;
        if (secondObj) engine::Object::Destroy(secondObj.Get());
        Step();
    };
    check.operator()<SecondInstance::DestroyAndStop>({"destroy and stop", true, 1});
    // The object is destroyed just as in the case above, but its Wake still runs, hence 2 wake-ups
    // instead of 1.
    check.operator()<SecondInstance::DestroyFinishWaking>({"destroy, finish waking", true, 2});
    check.operator()<SecondInstance::StayUnregistered>({"stay unregistered", false, 2});
}

TEST_F(SingletonTest, AFreshLoadRegistersItsNewInstance)
{
    using P = Probe<SecondInstance::DestroyAndStop>;
    auto* first = Make<P>("Settings");
    engine::Object::Destroy(first->GetSceneObject());
    Step();
    EXPECT_EQ(P::Inst(), nullptr);
    // The slot has to be empty by now; otherwise this instance would count as a later one and be
    // destroyed under the probe's rule.
    auto* again = Make<P>("Settings");
    EXPECT_EQ(P::Inst(), again);
}

// A press that keeps its bound handler and counts how often one is let go.
struct ProbePress {
    // Owner and method are bound into a closure that holds a plain pointer, so press may be called
    // only while the owner lives.
    template <class Owner, class M>
    ProbePress(Owner* owner, M method) : press([owner, method] { (owner->*method)(); })
    {
    }
    void Unsubscribe() { ++letGo; }
    std::function<void()> press;
    // Static so that it can still be read once the lesson holding the press has been destroyed.
    static inline int letGo = 0;
};

class RepeatProbe : public RepeatPressLesson<RepeatProbe, ProbePress> {
public:
    void RepetitionButtonHandler() override { ++repeats; }
    // Runs the bound handler directly, with no input and no frame in between.
    void Press() { _repeat.press(); }
    int repeats = 0;
};

TEST_F(SingletonTest, TheRepeatPressAndTheGKeyReachTheLessonsHandlerAndItsEndLetsThePressGo)
{
    ProbePress::letGo = 0;
    auto* lesson = Make<RepeatProbe>("Lesson");
    lesson->Press();
    EXPECT_EQ(lesson->repeats, 1) << "the press is bound to the lesson's handler";
    Step(3);
    EXPECT_EQ(lesson->repeats, 1) << "no key, no repeat";
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(3);
    // Three frames after one key press add exactly one repeat, from 1 to 2, so a press is not
    // counted again on each frame.
    EXPECT_EQ(lesson->repeats, 2);
    EXPECT_EQ(ProbePress::letGo, 0);
    engine::Object::Destroy(lesson->GetSceneObject());
    Step();
    EXPECT_EQ(ProbePress::letGo, 1);
    EXPECT_EQ(RepeatProbe::Inst(), nullptr);
}

TEST_F(SingletonTest, ScreenShapeBuckets)
{
    struct Case {
        float aspect;
        ScreenShape shape;
    };
    // The values sit close to the edges: 1.3666667 is still Narrow, and Middle gives way to Wide
    // between 1.8888888 and 1.8888890, so a small change to the upper limit fails here.
    for (auto c : {Case{1.3666667f, ScreenShape::Narrow}, Case{4.f / 3, ScreenShape::Narrow},
                   Case{1.8888888f, ScreenShape::Middle}, Case{16.f / 9, ScreenShape::Middle},
                   Case{1.8888890f, ScreenShape::Wide}, Case{2.0f, ScreenShape::Wide}, Case{19.5f / 9, ScreenShape::Wide}}) {
        camera->SetAspect(c.aspect);
        EXPECT_EQ(ScreenShapes::Current(), c.shape) << c.aspect;
        EXPECT_EQ(ScreenShapes::Pick(std::string("3by4"), std::string("16by9"), std::string("21by9")),
                  c.shape == ScreenShape::Narrow ? "3by4" : c.shape == ScreenShape::Middle ? "16by9" : "21by9");
    }
}

class BlackoutTest : public LessonTest {
protected:
    // The panel is returned asleep, with its group and fade time already set. Tests that need it
    // awake call Wake themselves, after any further fields are set.
    BlackoutPanel* MakePanel(float time = 0.5f)
    {
        auto* panel = MakeAsleep<BlackoutPanel>("Blackout");
        panel->cg = panel->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        panel->_blackoutTime = time;
        return panel;
    }
};

TEST_F(BlackoutTest, BlackoutAndReturnBlocksThroughoutAndCallsInOrder)
{
    auto* panel = MakePanel();
    Wake(panel);
    panel->cg->SetAlpha(0);
    panel->cg->SetBlocksRaycasts(false);
    std::vector<std::string> calls;
    // The finish callback comes first and the halfway one second, although they run the other way
    // round. Each records the opacity in tenths, cut to a whole number: 1.0 gives 10, while 0.99
    // would give 9, so the halfway call must come at full darkness.
    panel->BlackoutAndReturn([&] { calls.push_back("finish@" + std::to_string(int(panel->cg->Alpha() * 10))); },
                             [&] { calls.push_back("half@" + std::to_string(int(panel->cg->Alpha() * 10))); });
    EXPECT_TRUE(panel->cg->BlocksRaycasts());
    Step(30); // 0.5 s: dark
    ASSERT_THAT(calls, ElementsAre("half@10"));
    Step(15);
    EXPECT_TRUE(panel->cg->BlocksRaycasts()); // still blocking during the return fade
    EXPECT_GT(panel->cg->Alpha(), 0.f);
    // 61 frames in all, one more than the two 0.5 s fades take.
    Step(16);
    EXPECT_THAT(calls, ElementsAre("half@10", "finish@0"));
    EXPECT_FALSE(panel->cg->BlocksRaycasts());
}

TEST_F(BlackoutTest, WithoutCallbacksItStillEndsClearAndUnblocked)
{
    auto* panel = MakePanel(0.2f);
    Wake(panel);
    panel->BlackoutAndReturn({}, -1);
    // Two fades of 0.2 s take 24 frames, so 30 leave a margin.
    Step(30);
    EXPECT_FLOAT_EQ(panel->cg->Alpha(), 0.f);
    EXPECT_FALSE(panel->cg->BlocksRaycasts());
}

TEST_F(BlackoutTest, InvisibleSheetActivatesThePanel)
{
    auto* panel = MakePanel();
    // Starts visible so that the zero below can only come from the call.
    panel->cg->SetAlpha(0.7f);
    panel->SetBlockRaycastsInvisible(true);
    EXPECT_TRUE(panel->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->cg->Alpha(), 0.f);
    EXPECT_TRUE(panel->cg->BlocksRaycasts());
    panel->SetBlockRaycastsInvisible(false);
    EXPECT_FALSE(panel->cg->BlocksRaycasts());
}

TEST_F(BlackoutTest, BlockingAloneLeavesTheOpacity)
{
    auto* panel = MakePanel();
    panel->GetSceneObject()->SetActive(false);
    panel->cg->SetAlpha(0.4f);
    panel->SetBlockRaycasts(true);
    EXPECT_TRUE(panel->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->cg->Alpha(), 0.4f);
    EXPECT_TRUE(panel->cg->BlocksRaycasts());
    panel->SetBlockRaycasts(false);
    EXPECT_FALSE(panel->cg->BlocksRaycasts());
}

TEST_F(BlackoutTest, ReturnHonoursAPositiveOverrideOnlyWhenSetTo)
{
    for (bool honour : {false, true}) {
        auto* panel = MakePanel(1.0f);
        panel->_returnHonoursOverrideTime = honour;
        Wake(panel);
        panel->cg->SetAlpha(1);
        bool done = false;
        // The override of 0.25 s is 15 frames, so it is over after 16. When it is not honoured,
        // the panel's own 1.0 s applies: unfinished at 16 frames, finished by 66.
        panel->Return([&] { done = true; }, 0.25f);
        Step(16);
        EXPECT_EQ(done, honour) << honour;
        Step(50);
        EXPECT_TRUE(done);
        engine::Object::Destroy(panel->GetSceneObject());
        Step();
    }
}

TEST_F(BlackoutTest, APanelWithoutGroupLogsAndStillCallsBack)
{
    // Made without MakePanel, so no canvas group is set. Both callbacks must then run within the
    // call itself, as no frame is stepped before the count is checked.
    auto* panel = Make<BlackoutPanel>("Blackout");
    int called = 0;
    panel->BlackoutAndReturn([&] { ++called; }, [&] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_TRUE(log->Contains("BlackoutPanel.Blackout: no canvas group set"));
}

TEST(Extensions, TextAndIndexHelpers)
{
    EXPECT_EQ(Ext::RemoveWhitespace("2 + 3\t= 5\n"), "2+3=5");
    // No-break, ideographic, thin and line-separator spaces; other multi-byte text stays.
    EXPECT_EQ(Ext::RemoveWhitespace("7\u00A0-\u3000\u20094\u2028=\u00853 \u00E9"), "7-4=3\u00E9");
    EXPECT_EQ(Ext::RemoveWhitespace(""), "");

    struct Cyclic {
        int index, size, expected;
    };
    // An index past the end wraps (7 in 5 gives 2), but a negative one becomes 0 instead of
    // wrapping from the back. A size of 0 returns the index unchanged.
    for (auto c : {Cyclic{7, 5, 2}, Cyclic{5, 5, 0}, Cyclic{-3, 5, 0}, Cyclic{3, 0, 3}, Cyclic{4, 5, 4}})
        EXPECT_EQ(Ext::GetCyclicIndex(c.index, c.size), c.expected) << c.index << "," << c.size;

    EXPECT_EQ(Ext::IndexOfNth("a+b+c", "+", 0), 1);
    EXPECT_EQ(Ext::IndexOfNth("a+b+c", "+", 1), 3);
    EXPECT_EQ(Ext::IndexOfNth("a+b+c", "+", 2), -1);
    // Matches may overlap: "aa" is found at 0 and again at 1.
    EXPECT_EQ(Ext::IndexOfNth("aaa", "aa", 1), 1);
    try {
        Ext::IndexOfNth("aaa", "a", -1);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Can not find a negative index of substring in string. Must start with 0");
    }
    auto c = Ext::SetAlpha(engine::Color{0.1f, 0.2f, 0.3f, 1}, 0.5f);
    EXPECT_FLOAT_EQ(c.r, 0.1f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST(Extensions, ListHelpers)
{
    std::vector<int> empty, one{4};
    Ext::Shuffle(empty);
    Ext::Shuffle(one);
    EXPECT_TRUE(empty.empty());
    EXPECT_THAT(one, ElementsAre(4));
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    Ext::Shuffle(many);
    // The order is random and may even come out unchanged, so only the contents are checked.
    EXPECT_THAT(many, ::testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

    struct Trim {
        int newCount;
        std::vector<int> expected;
    };
    // Counts of zero or less empty the list, and a count beyond its length leaves it as it is,
    // without padding.
    for (const auto& t : {Trim{-2, {}}, Trim{0, {}}, Trim{2, {1, 2}}, Trim{3, {1, 2, 3}}, Trim{9, {1, 2, 3}}}) {
        std::vector<int> list{1, 2, 3};
        Ext::CheckDoTrim(list, t.newCount);
        EXPECT_EQ(list, t.expected) << t.newCount;
    }

    std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int round = 0; round < 20; ++round) {
        auto drawn = Ext::GetRandomExcept(numbers, {5, 2}, 3);
        ASSERT_EQ(drawn.size(), 3u);
        for (int n : drawn) EXPECT_TRUE(n != 5 && n != 2);
        // Sorting puts equal values side by side, where adjacent_find sees them. The source has no
        // repeats, so a pair would mean one element was drawn twice.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
    }
    EXPECT_EQ(numbers.size(), 9u);
}

TEST(Extensions, ByteArrays)
{
    EXPECT_TRUE(Ext::AreEqualByteArrays(std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{}));
    EXPECT_TRUE(Ext::AreEqualByteArrays(std::vector<std::uint8_t>{1, 2}, std::vector<std::uint8_t>{1, 2}));
    EXPECT_FALSE(Ext::AreEqualByteArrays(std::vector<std::uint8_t>{1, 2}, std::vector<std::uint8_t>{1, 3}));
    EXPECT_FALSE(Ext::AreEqualByteArrays(std::vector<std::uint8_t>{1}, std::vector<std::uint8_t>{1, 2}));
}

class CanvasMathsTest : public LessonTest {};

TEST_F(CanvasMathsTest, CanvasDistancesAndPivotOffsets)
{
    engine::Screen::SetResolution(1000, 800);
    camera->SetOrthographicSize(5);
    auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    auto* rt = static_cast<engine::RectTransform*>(canvas->GetTransform());
    // Same 1.25 proportion as the screen, so both axes share one factor: 10 / 1000 = 0.01 world
    // units per canvas unit.
    rt->SetSizeDelta({1250, 1000});
    Step();
    // 1000 canvas units = 800 pixels = 10 world units.
    auto d = Ext::CanvasToWorldDist(*rt, {100, 50});
    EXPECT_NEAR(d.x, 1.0f, 1e-4);
    EXPECT_NEAR(d.y, 0.5f, 1e-4);
    // A camera of its own, or the layout's, in place of the main one.
    auto* other = engine::SceneObject::Create("Other Camera")->AddComponent<engine::Camera>();
    // Twice the orthographic size doubles the factor to 0.02, so 50 canvas units become 1.0.
    other->SetOrthographicSize(10);
    EXPECT_NEAR(Ext::CanvasToWorldDist(*rt, {100, 50}, other).y, 1.0f, 1e-4);
    auto* layout = Make<Layout>("Layout");
    EXPECT_EQ(Layout::Inst(), layout);
    layout->CanvasRt = rt;
    EXPECT_NEAR(layout->CanvasToWorldDist({0, 100}).y, 1.0f, 1e-4) << "the main camera when none is set";
    layout->MainCamera = other;
    EXPECT_NEAR(layout->CanvasToWorldDist({0, 100}).y, 2.0f, 1e-4);
    auto* second = Make<Layout>("Layout2");
    Step();
    EXPECT_EQ(Layout::Inst(), layout);
    EXPECT_TRUE(second) << "a later layout stays for the lesson that holds it";
    layout->CanvasRt = nullptr;
    EXPECT_EQ(layout->CanvasToWorldDist({0, 100}).y, 0.0f);

    auto* box = engine::SceneObject::CreateWith<engine::RectTransform>("Box");
    auto* brt = static_cast<engine::RectTransform*>(box->GetTransform());
    brt->SetSizeDelta({200, 100});
    struct Case {
        engine::Vector2 pivot, expected;
    };
    // The offset is (0.5 - pivot) * size, with the pivot clamped to 0..1 first. Pivot (2, -1)
    // counts as (1, 0), giving -0.5 * 200 = -100 and 0.5 * 100 = 50.
    for (auto c : {Case{{0.5f, 0.5f}, {0, 0}}, Case{{0, 0}, {100, 50}}, Case{{1, 1}, {-100, -50}},
                   Case{{2, -1}, {-100, 50}}}) {
        brt->SetPivot(c.pivot);
        Step();
        auto o = Ext::GetCanvasSpaceFromPivotToCenter(*brt, false);
        EXPECT_NEAR(o.x, c.expected.x, 1e-3);
        EXPECT_NEAR(o.y, c.expected.y, 1e-3);
    }
    // A given pivot in place of the rectangle's own, clamped as the own one is.
    brt->SetPivot({0.5f, 0.5f});
    Step();
    auto given = Ext::GetCanvasSpaceFromPivotToCenter(*brt, false, true, 0, 1);
    EXPECT_NEAR(given.x, 100, 1e-3);
    EXPECT_NEAR(given.y, -50, 1e-3);
    given = Ext::GetCanvasSpaceFromPivotToCenter(*brt, false, false, 0, 1);
    EXPECT_NEAR(given.x, 0, 1e-3) << "the own pivot when none is given";
    // The second coordinate is multiplied by the line length: 2 + 3 * 5 = 17.
    EXPECT_EQ(Ext::CoordsToLine(2, 3, 5), 17);
    EXPECT_EQ(Ext::CoordsToLine(0, 0, 5), 0);
    brt->SetPivot({0, 0});
    brt->SetLocalScale({2, 3, 1});
    Step();
    // With true the local scale is applied too: 100 * 2 = 200 and 50 * 3 = 150.
    auto scaled = Ext::GetCanvasSpaceFromPivotToCenter(*brt, true);
    EXPECT_NEAR(scaled.x, 200, 1e-3);
    EXPECT_NEAR(scaled.y, 150, 1e-3);
}

} // namespace
} // namespace GameContents::LessonTemplate::test
