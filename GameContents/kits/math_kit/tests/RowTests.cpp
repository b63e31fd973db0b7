/*
 * Builds equation rows from text and checks what stands in them, then presses and drops single
 * pieces to see what reaches the lesson and the hints. A text such as 3+4=7 becomes a list of
 * elements, then a task with its hide flags, and EquationLine::Initalize clones a template from
 * CommonObjects for each element and adds a gap for the covered number. The fixture fills
 * CommonObjects with inactive templates, so a test that needs cards or images must add them before
 * it builds its row. The press and drop tests use no row: a recording lesson, made current through
 * IEquationLesson, collects the calls.
 */
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"
#include "GameContents/kits/math_kit/core/CommonObjects.h"
#include "GameContents/kits/math_kit/core/EquationLesson.h"
#include "GameContents/kits/math_kit/core/Register.h"
#include "GameContents/kits/math_kit/core/Settings.h"
#include "GameContents/kits/math_kit/numbers/NumberCard.h"
#include "GameContents/kits/math_kit/numbers/NumberMovable.h"
#include "GameContents/kits/math_kit/numbers/NumberStill.h"
#include "GameContents/kits/math_kit/row/ColorSettings.h"
#include "GameContents/kits/math_kit/row/EquationLine.h"
#include "GameContents/kits/math_kit/row/Hidden.h"
#include "GameContents/kits/math_kit/row/Sign.h"
#include "GameContents/kits/math_kit/tasks/TaskListForLevel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::MathKit::test {
namespace {

using LessonTemplate::HLGHelper;

// The game's own part for SettingsWithGame in the settings test: a single value, handed to the
// visitor under its name.
struct LessonGameSettingsForTest {
    float pause = 0;
    template <class V>
    void Fields(V& v)
    {
        v("pause", pause);
    }
};

// Fixture whose common objects know the numbers 1 to 9, plus and equals, and nothing else. The
// refusal test depends on those limits: a minus or a 14 has no template to clone.
class MathRowTest : public LessonTemplate::test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        Register(engine->GetRegistry());
        canvas = Make<engine::Canvas>("Canvas");
        objects = Make<CommonObjects>("CommonObjects");
        colors = std::make_shared<ColorSettings>();
        // The sign colour is set to a plain red so that a tinted sign can be told from one that
        // kept its own colour.
        colors->_signC = engine::Color(1, 0, 0, 1);
        colors->_signOutlineC = engine::Color(0, 1, 0, 1);
        for (int n = 1; n <= 9; ++n) {
            auto* ns = Blueprint<NumberStill>("ns" + std::to_string(n));
            ns->_myNumber = n;
            objects->nsPrefList.emplace_back(ns);
        }
        for (auto s : {SignType::Plus, SignType::Equals}) {
            auto* sign = Blueprint<Sign>("sign");
            sign->_mySignType = s;
            sign->_myImg = sign->GetSceneObject()->AddComponent<engine::Image>();
            objects->signList.emplace_back(sign);
        }
        objects->hiddenPref = Blueprint<Hidden>("hidden");
        objects->LayoutResHiddenPref = Blueprint<HLGHelper>("resHidden");
        objects->LayoutMiddleHiddenPref = Blueprint<HLGHelper>("middleHidden");
        // Each aspect field gets a template of its own. The names are the same, so the aspect test
        // tells them apart by pointer.
        for (auto* f : {&objects->ELResHiddenPref3by4, &objects->ELResHiddenPref16by9, &objects->ELResHiddenPref21by9})
            *f = Blueprint<EquationLine>("row");
        for (auto* f : {&objects->LayoutForNmPref3by4, &objects->LayoutForNmPref16by9, &objects->LayoutForNmPref21by9})
            *f = Blueprint<HLGHelper>("offered");
    }

    // An inactive template with a rect transform, as blueprints arrive with a scene.
    template <class T>
    T* Blueprint(const std::string& name)
    {
        // The size of 100 by 50 is the base for the width checks: a tile scaled by 0.9 comes out
        // 90 wide, the slot at 0.96 comes out 96.
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        dynamic_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta({100, 50});
        // Switched off before the component is added, so the component is never on an active
        // template.
        obj->SetActive(false);
        return obj->AddComponent<T>();
    }

    EquationLine* NewRow()
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("row");
        obj->GetTransform()->SetParent(canvas->GetTransform(), false);
        return obj->AddComponent<EquationLine>();
    }

    // Turns a text into a task. The hidden-result flag is set on the task before Initialize runs,
    // while the random flag goes in as its last argument. A text that cannot be parsed fails the
    // test but does not stop it.
    static TaskForLevel Task(const char* text, bool hiddenResult, bool randomHidden)
    {
        TaskForLevel tfl;
        tfl._hiddenResult = hiddenResult;
        ElementList elements;
        EXPECT_TRUE(EquationText::ConvertToArrayList(text, elements));
        tfl.Initialize(elements, {}, {}, randomHidden);
        return tfl;
    }

    // Names of the direct children in sibling order. Inactive children are listed too, which is
    // how the covered number shows up in the row tests.
    static std::vector<std::string> ChildNames(engine::Transform* t)
    {
        std::vector<std::string> names;
        for (int i = 0; i < t->ChildCount(); ++i) names.push_back(t->GetChild(i)->GetSceneObject()->Name());
        return names;
    }

    engine::Canvas* canvas = nullptr;
    CommonObjects* objects = nullptr;
    std::shared_ptr<ColorSettings> colors;
};

TEST_F(MathRowTest, BlueprintsFollowTheCameraAspectAtTheCall)
{
    struct Case {
        float aspect;
        EquationLine* row;
        HLGHelper* offered;
    };
    // Two aspects for each template, one of them close to where the choice changes: 1.367 still
    // takes 3by4, 1.889 still takes 16by9, and 2.0 already takes 21by9.
    const Case cases[] = {
        {4.0f / 3, objects->ELResHiddenPref3by4.Get(), objects->LayoutForNmPref3by4.Get()},
        {1.3666667f, objects->ELResHiddenPref3by4.Get(), objects->LayoutForNmPref3by4.Get()},
        {16.0f / 9, objects->ELResHiddenPref16by9.Get(), objects->LayoutForNmPref16by9.Get()},
        {1.8888888f, objects->ELResHiddenPref16by9.Get(), objects->LayoutForNmPref16by9.Get()},
        {2.0f, objects->ELResHiddenPref21by9.Get(), objects->LayoutForNmPref21by9.Get()},
        {19.5f / 9, objects->ELResHiddenPref21by9.Get(), objects->LayoutForNmPref21by9.Get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        camera->SetAspect(c.aspect);
        // Asked straight after the aspect changes, with no frame between, so a choice stored
        // earlier would fail here.
        EXPECT_EQ(objects->GetEquationLine(), c.row);
        EXPECT_EQ(objects->GetLayoutGroupForNm(), c.offered);
    }
    // The layout depends on which number is covered: one for a hidden result, another for a gap in
    // the middle.
    EXPECT_EQ(objects->GetLayoutForGroupForResult(Task("3+4=7", true, false)), objects->LayoutResHiddenPref.Get());
    EXPECT_EQ(objects->GetLayoutForGroupForResult(Task("3+4=7", false, true)), objects->LayoutMiddleHiddenPref.Get());
}

TEST_F(MathRowTest, ColourIndicesFoldIntoTheList)
{
    // A negative index becomes 0, one inside the list stays, and one past the end wraps: 9 in a
    // list of 4 gives 1. With a count of 0 there is nothing to wrap by, and the index comes back
    // unchanged.
    EXPECT_EQ(ColorSettings::FixIndex(-3, 4), 0);
    EXPECT_EQ(ColorSettings::FixIndex(2, 4), 2);
    EXPECT_EQ(ColorSettings::FixIndex(9, 4), 1);
    EXPECT_EQ(ColorSettings::FixIndex(5, 0), 5);
    colors->_movableInsideList = {engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 1)};
    // Index 3 in a list of two wraps to 1, the blue entry.
    EXPECT_EQ(colors->GetMovableInsiedInexNoRange(3), engine::Color(0, 0, 1, 1));
    // An empty list is an authoring slip: readable white, not a crash.
    EXPECT_EQ(colors->GetMovableOutsideIndexNoRange(3), engine::Color::White());
    EXPECT_TRUE(log->Contains("_movableOutlineList is empty"));
}

TEST_F(MathRowTest, RowCoversTheResultAndKeepsItLast)
{
    auto tfl = Task("3+4=7", true, false);
    auto* row = NewRow();
    ASSERT_TRUE(row->Initalize(objects, colors, tfl));
    // Five elements give six children: the gap is put just before the number it covers, and the 7
    // itself stays in the row as the last child, switched off.
    EXPECT_THAT(ChildNames(row->GetTransform()),
                ::testing::ElementsAre("ns3(Clone)_parent_rt", "sign(Clone)_parent_rt", "ns4(Clone)_parent_rt",
                                       "sign(Clone)_parent_rt", "hidden(Clone)_parent_rt", "ns7(Clone)_parent_rt"));
    EXPECT_FALSE(row->GetTransform()->GetChild(5)->GetSceneObject()->ActiveSelf());
    ASSERT_EQ(row->hiddensList.size(), 1u);
    EXPECT_EQ(row->hiddensList[0]->MyNumber, 7);
    // The index counts numbers only, not signs: 3 is 0, 4 is 1 and 7 is 2, although the gap is
    // child 4 of the row.
    EXPECT_EQ(row->hiddensList[0]->MyIndex, 2);
    EXPECT_TRUE(log->Contains("hidden index: 2"));
    EXPECT_EQ(row->_taskElementsNoHidden.size(), 5u);
    ASSERT_TRUE(row->ResultLayoutGroup);
    EXPECT_EQ(row->ResultLayoutGroup->ElementCount(), 5);
    // Tiles at 0.9 of their size, the slot at 0.96; signs in the sign colours.
    auto* first = dynamic_cast<engine::RectTransform*>(row->GetTransform()->GetChild(0));
    EXPECT_NEAR(first->GetRect().width, 90, 0.01);
    auto* slot = dynamic_cast<engine::RectTransform*>(row->GetTransform()->GetChild(4));
    EXPECT_NEAR(slot->GetRect().width, 96, 0.01);
    EXPECT_EQ(row->_signList[0]->_myImg->Color(), colors->_signC);

    // The result group leaves with its row.
    engine::Ref<HLGHelper> group = row->ResultLayoutGroup;
    engine::Object::Destroy(row->GetSceneObject());
    // The reference turns false once its object is gone, so frames are run to let the destruction
    // finish before it is checked.
    engine->Run(2, kFrame);
    EXPECT_FALSE(group);
}

TEST_F(MathRowTest, TaskCardRowCoversTheLastNumberWithCardsAtTheirOwnSize)
{
    // The fixture makes no cards, so this test adds its own, 1 to 9, before the row looks them up.
    for (int n = 1; n <= 9; ++n) {
        auto* card = Blueprint<NumberCard>("nc" + std::to_string(n));
        card->_myNumber = n;
        objects->numberCardsList.emplace_back(card);
    }
    // Neither hide flag: the task-card row still covers the result.
    auto tfl = Task("3+4=7", false, false);
    auto* row = NewRow();
    // Must be set before Initalize, which chooses between cards and plain numbers while it builds.
    row->_cardTiles = true;
    ASSERT_TRUE(row->Initalize(objects, colors, tfl));
    EXPECT_THAT(ChildNames(row->GetTransform()),
                ::testing::ElementsAre("nc3(Clone)_parent_rt", "sign(Clone)_parent_rt", "nc4(Clone)_parent_rt",
                                       "sign(Clone)_parent_rt", "hidden(Clone)_parent_rt", "nc7(Clone)_parent_rt"));
    EXPECT_EQ(row->hiddensList[0]->MyNumber, 7);
    // Cards are kept in a list of their own. Code that walks _nsList finds nothing in a card row.
    EXPECT_EQ(row->_numberCardsList.size(), 3u);
    EXPECT_TRUE(row->_nsList.empty());
    EXPECT_FALSE(row->ResultLayoutGroup);
    EXPECT_FALSE(log->Contains("hidden index"));
    EXPECT_NE(row->_signList[0]->_myImg->Color(), colors->_signC) << "signs keep their own colours";
    // The active elements in written order, the gap in the result's place; 1:1 containers.
    const auto active = row->GetAllActiveRt();
    ASSERT_EQ(active.size(), 5u);
    EXPECT_EQ(active[4], row->hiddensList[0]->GetTransform());
    // A card's container keeps the template's 100, where the plain row shrinks it to 90.
    EXPECT_NEAR(dynamic_cast<engine::RectTransform*>(row->GetTransform()->GetChild(0))->GetRect().width, 100, 0.01);

    // The other numbers offered are never the equation's own.
    const int numbers[] = {3, 4, 7};
    // The pick is random, hence twenty rounds. Without 3, 4 and 7 the cards left are 1, 2, 5, 6, 8
    // and 9, and the two picked must also differ from each other.
    for (int round = 0; round < 20; ++round) {
        auto others = objects->GetRandomExcept(2, numbers);
        ASSERT_EQ(others.size(), 2u);
        EXPECT_NE(others[0], others[1]);
        for (auto* o : others) EXPECT_TRUE(o->MyNumber() != 3 && o->MyNumber() != 4 && o->MyNumber() != 7);
    }
    // A number without a card gives null, so callers have to check the result.
    EXPECT_EQ(objects->NumberCardFor(10), nullptr);
    EXPECT_EQ(objects->NumberCardFor(0), nullptr);
}

TEST_F(MathRowTest, RandomTaskCoversTheSecondNumber)
{
    auto tfl = Task("3+4=7", false, true);
    auto* row = NewRow();
    ASSERT_TRUE(row->Initalize(objects, colors, tfl));
    // Number index 1 is covered, which is the 4. In the row its gap is child 2, after the 3 and
    // the plus.
    EXPECT_EQ(row->hiddensList[0]->MyNumber, 4);
    EXPECT_EQ(row->hiddensList[0]->MyIndex, 1);
    EXPECT_EQ(row->GetTransform()->GetChild(2)->GetSceneObject()->Name(), "hidden(Clone)_parent_rt");
}

TEST_F(MathRowTest, TasksTheRowCannotShowAreNamedBeforeAndRefusedWhenBuilt)
{
    struct Case {
        const char* text;
        bool hiddenResult, randomHidden;
        const char* message;
    };
    // An empty message marks a task the row can show. In 3+14=17 both 14 and 17 lack a template,
    // and the first one met is named. 3+4=7 without a hide flag is refused here, though a card row
    // accepts it. A lone 7 has no second number to cover.
    const Case cases[] = {
        {"3-1=2", true, false, "Sign with this sign type does not exist: Minus"},
        {"3+14=17", true, false, "Number still with this number value does not exist: 14"},
        {"3+4=7", false, false, "EquationLine: the task covers no number"},
        {"7", false, true, "EquationLine: the task has too few numbers"},
        {"3+4=7", true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto tfl = Task(c.text, c.hiddenResult, c.randomHidden);
        EXPECT_EQ(EquationLine::CheckTask(*objects, tfl), c.message);
        if (*c.message == 0) continue;
        // Cleared so that the checks below see only what building the row logs.
        log->Clear();
        auto* row = NewRow();
        EXPECT_FALSE(row->Initalize(objects, colors, tfl));
        EXPECT_TRUE(row->hiddensList.empty());
        const std::string line = c.message;
        // A missing sign or number is logged at build time in the same words CheckTask returns.
        // Messages that begin with EquationLine are not: building logs one shared line for both of
        // them.
        if (line.rfind("EquationLine", 0) != 0) EXPECT_TRUE(log->Contains(line));
        else EXPECT_TRUE(log->Contains("the task has no number to cover"));
    }
}

TEST_F(MathRowTest, OlderRowTintsNumbersAndCoversNothing)
{
    colors->_stillColor = engine::Color(0, 0, 1, 1);
    // The templates need an image before the row is built, since the clones are what gets tinted.
    for (auto& ns : objects->nsPrefList) ns->_myImage = ns->GetSceneObject()->AddComponent<engine::Image>();
    ElementList elements;
    ASSERT_TRUE(EquationText::ConvertToArrayList("2+2=4", elements));
    auto* row = NewRow();
    // This overload takes bare elements instead of a task, so there are no hide flags. The row has
    // five children, one for each element, and no sixth for a gap.
    ASSERT_TRUE(row->Initalize(elements, objects, colors));
    EXPECT_EQ(row->GetTransform()->ChildCount(), 5);
    EXPECT_EQ(row->_nsList.size(), 3u);
    EXPECT_EQ(row->_nsList[2]->_myImage->Color(), colors->_stillColor);
    EXPECT_TRUE(row->hiddensList.empty());
}

TEST_F(MathRowTest, SettingsRegisterOnceAndEmptyWhenGone)
{
    using ModuleSettings = SettingsWithGame<LessonGameSettingsForTest>;
    auto* first = Make<ModuleSettings>("Settings");
    auto* second = Make<ModuleSettings>("Settings 2");
    // The reference shows when the second object is destroyed; a plain pointer could not tell.
    engine::Ref<ModuleSettings> secondRef = second;
    EXPECT_EQ(ModuleSettings::Inst(), first);
    // The first settings stay registered from the start, but the duplicate is gone only after a
    // frame has run.
    engine->Run(1, kFrame);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ModuleSettings::Inst(), first);
    engine::Object::Destroy(first->GetSceneObject());
    engine->Run(1, kFrame);
    // Asked through the base class, which must not keep pointing at the destroyed module settings.
    EXPECT_EQ(Settings::Inst(), nullptr);
}

// A lesson that does nothing but record: the answers handed to it, in order, and how often it was
// asked to unpause the hints.
class RecordingLesson : public engine::Behaviour, public IEquationLesson {
public:
    void CorrectAnswerFound(LessonTemplate::ICheckableAgainst* ca, NumberMovable* nm) override
    {
        answers.push_back({ca, nm});
    }
    void AskForHintUnpause() override { ++unpauseAsks; }
    std::vector<std::pair<LessonTemplate::ICheckableAgainst*, NumberMovable*>> answers;
    int unpauseAsks = 0;
};

TEST_F(MathRowTest, NumbersAnswerDropsAndPressesToTheLesson)
{
    auto* lesson = Make<RecordingLesson>("GameMain");
    // Pieces find the lesson through this current pointer, so it has to be set before the first
    // drop or press.
    IEquationLesson::SetCurrent(lesson);
    auto* nm = Make<NumberMovable>("nm4");
    nm->_myNumber = 4;
    auto* slot = Make<Hidden>("slot");

    // The flag tells whether the drop was right. A wrong one must not reach the lesson as an
    // answer; the piece starts for home, and that start asks for the hints again.
    nm->OnEndSnapHandler(slot, false);
    EXPECT_TRUE(lesson->answers.empty());
    nm->OnBeginMoveToInitialPositionHandler();
    EXPECT_EQ(lesson->unpauseAsks, 1);

    nm->OnEndSnapHandler(slot, true);
    ASSERT_EQ(lesson->answers.size(), 1u);
    EXPECT_EQ(lesson->answers[0].second, nm);
    auto* group = nm->GetSceneObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Once placed, the piece no longer blocks raycasts, so it stops catching presses meant for
    // what lies behind it.
    EXPECT_FALSE(group->BlocksRaycasts());

    // Two presses within the clip: one clip, each press zooms, each release restores.
    auto* ns = Make<NumberStill>("ns3");
    ns->_mySound = Clip("three", 0.3f);
    // A frame lets the new number start before it is pressed.
    Step();
    engine::PointerEventData press(nullptr);
    ns->OnPointerDown(press);
    EXPECT_TRUE(ns->_soundIsPlaying);
    ns->OnPointerUp(press);
    ns->OnPointerDown(press);
    ns->OnPointerUp(press);
    // One ask from the return home above and one from each of the two releases make three.
    EXPECT_EQ(lesson->unpauseAsks, 3);
    EXPECT_EQ(ns->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));
    // Thirty frames outlast the 0.3 s clip, after which the number must report silence by itself.
    Step(30);
    EXPECT_FALSE(ns->_soundIsPlaying);

    engine::Object::Destroy(lesson->GetSceneObject());
    Step();
    // The lesson is only destroyed here, never unset by hand, so its end must clear the current
    // pointer.
    EXPECT_EQ(IEquationLesson::Current(), nullptr);
}

TEST_F(MathRowTest, APressOnARowPiecePausesHintsOrOnlyRestartsTheirCountdown)
{
    auto* lesson = Make<RecordingLesson>("GameMain");
    IEquationLesson::SetCurrent(lesson);
    auto* hints = Make<LessonTemplate::HintsManager>("Hints");
    // Far longer than the test runs, so no hint comes up and disturbs the countdown being checked.
    hints->_hintTimeOut = 100;
    struct Case {
        bool restartsOnly;
        bool pausedAfterPress;
        int unpauseAsks;
        engine::Vector3 pressedScale, releasedScale;
    };
    // A sign placed at scale 2: the row's own signs zoom from there and pause the hints until the
    // lesson unpauses them; the older rows' signs zoom from unit scale and only restart the count.
    const Case cases[] = {
        {false, true, 1, {2, 2, 2}, {2, 2, 2}},
        {true, false, 0, {1, 1, 1}, {1, 1, 1}},
    };
    // Signs and fixed numbers alike.
    for (const auto& c : cases)
        for (bool number : {false, true}) {
            // Made here, so that each starts (and takes its scale) after it is placed.
            RowPiece* piece = number ? static_cast<RowPiece*>(Make<NumberStill>("ns")) : Make<Sign>("sign");
            SCOPED_TRACE(std::string(c.restartsOnly ? "restarts only: " : "pauses: ") + piece->Name());
            // Set before the step below, so the piece has the flag by the time it starts.
            piece->_pressRestartsHintsOnly = c.restartsOnly;
            piece->GetTransform()->SetLocalScale({2, 2, 2});
            Step();
            hints->UnpauseHintTimer();
            // A countdown already at 5 makes the reset to 0 visible, and the unpause before it
            // clears what the previous case left behind.
            hints->_currentHintTimeout = 5;
            // All four rounds share one lesson, so its counter starts again for each press.
            lesson->unpauseAsks = 0;
            engine::PointerEventData press(nullptr);
            piece->OnPointerDown(press);
            EXPECT_EQ(hints->_currentHintTimeout, 0);
            EXPECT_EQ(hints->_paused, c.pausedAfterPress);
            // Read with no frame in between, so this is the scale the zoom starts from: 2 as
            // placed, or 1 for a piece that only restarts the countdown.
            EXPECT_EQ(piece->GetTransform()->LocalScale(), c.pressedScale);
            piece->OnPointerUp(press);
            // Only a press that paused the hints needs the lesson to unpause them, so the other
            // kind asks nothing on release.
            EXPECT_EQ(lesson->unpauseAsks, c.unpauseAsks);
            // The release goes back to the scale the zoom began at. For the older rows' pieces
            // that is 1, not the 2 they were placed with.
            EXPECT_EQ(piece->GetTransform()->LocalScale(), c.releasedScale);
        }
}

} // namespace
} // namespace GameContents::MathKit::test
