// The word problems' counting: taps counted up to the answer, the answer shown, the count reset
// after a pause (strictly after it on the shelf, once it is reached with the groups).
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"
#include "GameContents/kits/math_kit/core/CommonObjects.h"
#include "GameContents/kits/math_kit/core/Register.h"
#include "GameContents/kits/math_kit/core/Settings.h"
#include "GameContents/kits/math_kit/counting/CountTracker.h"
#include "GameContents/kits/math_kit/counting/ShelfContainer.h"

#include "engine/ui/Canvas.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::MathKit::test {
namespace {

// Fixture with everything a CountTracker needs: settings, number sounds, the common objects, an
// answer box holding 3, and four tappable objects. The tracker stays asleep until a test calls
// Start, so each test picks the counting variant and the pause first.
class CountingTest : public LessonTemplate::test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        Register(engine->GetRegistry());
        Make<engine::Canvas>("Canvas");
        settings = Make<Settings>("Settings");
        settings->SetSingleObjectFadeTime(0.1f);
        settings->SetSingleObjectMinFade(0.3f);
        sounds = Make<LessonTemplate::Sounds>("Sounds");
        sounds->G = std::make_shared<LessonTemplate::SoundsGen>();
        // The sound of number n sits at index n - 1, so "n1" is element 0 and "n5" is element 4.
        for (int n = 1; n <= 5; ++n) sounds->G->_numberSounds.push_back(Clip("n" + std::to_string(n), 0.1f));
        sounds->S = std::make_shared<LessonTemplate::SoundsSpec>();
        Make<LessonTemplate::SoundManager>("SoundManager");
        objects = Make<CommonObjects>("CommonObjects");
        // The 3 is the only fixed number in the list, and it matches the number given to the box
        // below.
        auto* ns = MakeAsleep<NumberStill>("ns3");
        ns->_myNumber = 3;
        objects->nsPrefList.emplace_back(ns);
        tracker = MakeAsleep<CountTracker>("CountTracker");
        tracker->_commonObjects = objects;
        box = Make<AnswerBox>("AnswerBox");
        box->SetMyNumber(3);
        // One object more than the answer of 3, so a test can tap past the answer.
        for (int i = 0; i < 4; ++i) {
            auto* o = Make<SingleObject>("Object" + std::to_string(i));
            o->_mainImg = o->GetSceneObject()->AddComponent<engine::Image>();
            singles.emplace_back(o);
        }
    }
    // Readies the tracker for a level. True selects the groups' behaviour through both flags at
    // once, false the shelf's. The flags and the timeout are set while the tracker still sleeps;
    // then it is woken, given the box and the objects, and run for one step.
    void Start(bool groupsCopy, float timeout)
    {
        tracker->_answerInBoxImages = groupsCopy;
        tracker->_resetAtTimeoutReached = groupsCopy;
        tracker->SetTimeout(timeout);
        Wake(tracker);
        tracker->InitForLevel(box, singles);
        Step();
    }
    Settings* settings = nullptr;
    LessonTemplate::Sounds* sounds = nullptr;
    CommonObjects* objects = nullptr;
    CountTracker* tracker = nullptr;
    AnswerBox* box = nullptr;
    std::vector<engine::Ref<SingleObject>> singles;
};

TEST_F(CountingTest, TapsCountUpToTheAnswerOnceEachAndShowIt)
{
    Start(false, 2);
    singles[0]->OnClickMe();
    singles[0]->OnClickMe(); // the same object twice counts once
    EXPECT_EQ(tracker->CurrentCount(), 1);
    singles[1]->OnClickMe();
    // Two distinct objects out of three are tapped, so nothing of the answer may show yet.
    EXPECT_EQ(tracker->AnswerAlpha(), 0.0f);
    singles[2]->OnClickMe();
    EXPECT_EQ(tracker->CurrentCount(), 3);
    // The count reaches 3 at once, but the alpha is read only after these frames have let the
    // answer appear.
    Step(12);
    EXPECT_EQ(tracker->AnswerAlpha(), 1.0f) << "the answer shows at the third tap";
    // A fourth object dims but adds nothing.
    singles[3]->OnClickMe();
    EXPECT_EQ(tracker->CurrentCount(), 3);
    EXPECT_FALSE(singles[3]->Interactable);
}

// One pause measured against the 1 second timeout, with the outcome expected after it.
struct TimeoutCase {
    const char* name;
    bool groupsCopy;
    int pauseFrames; // of a quarter second each, so that the sums are exact
    bool resets;
};

class CountTimeoutTest : public CountingTest, public ::testing::WithParamInterface<TimeoutCase> {};

TEST_P(CountTimeoutTest, TheCountResetsAfterThePause)
{
    const auto& c = GetParam();
    // With the groups the lesson resets; without one the counter only stops its timer.
    Start(c.groupsCopy, 1.0f);
    singles[0]->OnClickMe();
    singles[1]->OnClickMe();
    // Four steps make exactly 1.0 s, the timeout itself; five make 1.25 s and three 0.75 s.
    Step(c.pauseFrames, 0.25f);
    if (c.groupsCopy) {
        EXPECT_EQ(!tracker->ResetTimerOn(), c.resets);
    } else {
        EXPECT_EQ(tracker->CurrentCount() == 0, c.resets);
        // A reset also has to free the tapped objects, or the child could not count them a second
        // time.
        if (c.resets) {
            EXPECT_TRUE(singles[0]->Interactable);
            EXPECT_TRUE(singles[1]->Interactable);
        }
    }
}

using ::engine::testing::PrintTo; // cases print by their fields
// The two cases of four steps differ only in the variant: at exactly 1.0 s the shelf keeps its
// count while the groups' timer has already stopped.
INSTANTIATE_TEST_SUITE_P(Cases, CountTimeoutTest,
                         ::testing::Values(TimeoutCase{"ShelfAtTheTimeoutKeeps", false, 4, false},
                                           TimeoutCase{"ShelfPastTheTimeoutResets", false, 5, true},
                                           TimeoutCase{"GroupsAtTheTimeoutReset", true, 4, true},
                                           TimeoutCase{"GroupsBeforeTheTimeoutKeep", true, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit 11/6 is about 1.833, so 16/9 (about 1.778) and 11/6 itself keep the thin place at
// -300, and 2.0 moves to -400.
TEST_F(CountingTest, AShelfTakesItsWidePlaceOnlyBeyondElevenBySix)
{
    auto* shelf = Make<ShelfContainer>("Shelf");
    auto* rt = engine::SceneObject::Create("ShelfRt")->AddComponent<engine::RectTransform>();
    // The shelf moves the rect it is handed here, which belongs to another object, so the test
    // reads the position from that one.
    shelf->_myRt = rt;
    shelf->_xForThin = -300;
    shelf->_xForWide = -400;
    for (auto [aspect, x] : {std::pair{4.0f / 3, -300.0f}, {16.0f / 9, -300.0f}, {11.0f / 6, -300.0f}, {2.0f, -400.0f}}) {
        camera->SetAspect(aspect);
        // No frame runs between the aspect change and the check, so Adjust alone must read the
        // camera and move the rect.
        shelf->Adjust();
        EXPECT_EQ(rt->AnchoredPosition().x, x) << aspect;
    }
}

} // namespace
} // namespace GameContents::MathKit::test
