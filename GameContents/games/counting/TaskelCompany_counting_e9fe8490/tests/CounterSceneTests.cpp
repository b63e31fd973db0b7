// The counter scenes on a scene made in code, stepped in the frame loop with simulated touches:
// every scene's row plays both tasks to one finish, the buttons' blocking, the refused plus and
// minus, the wrong checks, the gauge and the short scene lists.
#include "GameContents/games/counting/TaskelCompany_counting_e9fe8490/CounterScene.h"
#include "GameContents/games/counting/TaskelCompany_counting_e9fe8490/Register.h"

#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::TaskelCompany_counting_e9fe8490::test {
namespace {

class CounterSceneTest : public CountingKit::test::ModuleTest {
protected:
    CounterSceneTest() : ModuleTest(&Register, 1600, 1000) {}

    // The row is set by hand because the component is added directly and not through the names
    // Register binds to a row. The controller, sound and hint references are still null on return;
    // MakeScene fills them in.
    template <class T>
    T* MakeButton(const std::string& name, engine::Vector2 at)
    {
        auto* rt = Rect(name, canvas, at, {140, 140});
        rt->GetSceneObject()->AddComponent<engine::Image>();
        auto* button = rt->GetSceneObject()->AddComponent<T>();
        button->row = row;
        button->pressed = Picture("pressed");
        button->notPressed = Picture("notPressed");
        return button;
    }

    // A scene of `row` asking for 2, then 3; voices of 0.5 s, numbers of 0.2 s.
    void MakeScene(const CounterSceneRow& sceneRow, int task = 2, int taskTwo = 3)
    {
        // Only the address is kept, here and in the controller and buttons, so the row passed in
        // must outlive the scene, as the elements of CounterSceneRows() do.
        row = &sceneRow;
        MakeCanvas();
        MakeKit(CountingKit::KitForm::Jungle);
        sound->voices.clear();
        // Equal lengths let the tests work out a wait from the number of voices in it, whichever
        // voices a row picks.
        for (int i = 0; i < 9; ++i) sound->voices.push_back(Clip("v" + std::to_string(i), 0.5f));
        sound->sounds = Clips("s", {0.1f, 0.1f, 0.1f, 0.1f});
        sound->numbers.clear();
        for (int i = 0; i < 10; ++i) sound->numbers.push_back(Clip("n" + std::to_string(i), 0.2f));
        hint = Rect("Hints", canvas, {0, 0}, {20, 20})->GetSceneObject()->AddComponent<CountingKit::HintTapController>();

        auto* obj = engine::SceneObject::Create("Controller");
        // Inactive while it is wired, so the controller does not wake with half its references;
        // SetActive(true) at the end of this function lets it run.
        obj->SetActive(false);
        controller = obj->AddComponent<CucumberController>();
        controller->row = row;
        controller->soundController = sound;
        controller->megaphone = megaphone;
        controller->hintController = hint;
        controller->task = task;
        controller->taskTwo = taskTwo;
        // Ten per list is more than the default kFirst of 8 and kSecond of 9, so a sequence does
        // not run out of objects.
        for (int list = 0; list < 2; ++list)
            for (int i = 0; i < 10; ++i) {
                auto* o = Rect("Object" + std::to_string(list) + std::to_string(i), canvas, {float(-600 + 100 * i), float(200 + 150 * list)})
                              ->GetSceneObject()
                              ->AddComponent<AnimationObjects>();
                o->soundController = sound;
                (list == 0 ? controller->cucumberObjects : controller->pepperObjects).push_back(o);
            }
        plus = MakeButton<ButtonPlus>("Plus", {300, -300});
        minus = MakeButton<ButtonMinus>("Minus", {-300, -300});
        ok = MakeButton<ButtonOk>("Ok", {0, -300});
        // The casts give the braced list a single element type; three different pointer types
        // would not compile here.
        for (CounterButton* b : {static_cast<CounterButton*>(plus), static_cast<CounterButton*>(minus), static_cast<CounterButton*>(ok)}) {
            b->gameController = controller;
            b->soundController = sound;
            b->hintController = hint;
        }
        // Hidden at first, so that finding it active after the first plus proves the controller
        // showed it.
        ok->GetSceneObject()->SetActive(false);
        for (int i = 0; i < 2; ++i) controller->taskCards.push_back(Rect("TaskCard" + std::to_string(i), canvas, {0, 400})->GetSceneObject());
        controller->okButton = ok->GetSceneObject();
        controller->buttonPlus = plus;
        controller->buttonMinus = minus;
        controller->buttonOk = ok;
        if (row->stickGauge) {
            gauge = obj->AddComponent<StickFixer>();
            for (int i = 0; i < 10; ++i) {
                gauge->stickImages.push_back(Rect("Stick" + std::to_string(i), canvas, {0, 0})->GetSceneObject()->AddComponent<engine::Image>());
                gauge->stickImages2.push_back(Rect("Stick2" + std::to_string(i), canvas, {0, 0})->GetSceneObject()->AddComponent<engine::Image>());
            }
            // Emptied before play, so a full segment can only come from a press.
            for (auto& i : gauge->stickImages) i->SetFillAmount(0);
            for (auto& i : gauge->stickImages2) i->SetFillAmount(0);
            controller->stickFixer = gauge;
            plus->stickFixer = minus->stickFixer = gauge;
        }
        obj->SetActive(true);
    }

    // Which task's card shows: its index, -1 for none, -2 for more than one.
    int CardShown() const
    {
        // With both cards active the value goes from -1 to 0 to -2, and a further active card
        // would leave it at -2.
        int shown = -1;
        for (int i = 0; i < int(controller->taskCards.size()); ++i)
            if (controller->taskCards[std::size_t(i)]->ActiveSelf()) shown = shown == -1 ? i : -2;
        return shown;
    }

    // Taps and waits out the buttons' block.
    void Press(engine::Component* c, float wait = 0.6f)
    {
        // The default 0.6 s outlasts the half second in which the buttons refuse input; a second
        // tap made sooner would not count.
        Tap(c);
        Step(Frames(wait));
    }

    // Counts objects that are not idling, so one that was never added counts the same as one that
    // was removed.
    int Removed(const std::vector<engine::Ref<AnimationObjects>>& list) const
    {
        int n = 0;
        for (auto& o : list) n += o->idleOn ? 0 : 1;
        return n;
    }

    const CounterSceneRow* row = nullptr;
    CucumberController* controller = nullptr;
    CountingKit::HintTapController* hint = nullptr;
    ButtonPlus* plus = nullptr;
    ButtonMinus* minus = nullptr;
    ButtonOk* ok = nullptr;
    // Stays null unless the row has stickGauge, so a test must check the row before using it.
    StickFixer* gauge = nullptr;
};

class CounterRowTest : public CounterSceneTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(CounterRowTest, PlaysBothTasksToOneFinish)
{
    const auto* sceneRow = FindCounterSceneRow(GetParam());
    // Stops the case before a null row is dereferenced when a name is not in the table.
    ASSERT_NE(sceneRow, nullptr);
    MakeScene(*sceneRow);
    Step();
    EXPECT_FALSE(plus->Enabled()) << "off during the intro";
    EXPECT_EQ(CardShown(), -1) << "no task asked yet";
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "the icon from the first frame";
    // Two intro voices of 0.5 s end at 1.0 s; the rest is margin, short enough that the first task
    // voice is still playing.
    Step(Frames(1.1f));
    ASSERT_TRUE(plus->Enabled()) << "on after the two intro voices";
    EXPECT_TRUE(controller->IsClickable());
    EXPECT_EQ(sound->VoiceSource()->Clip(), sound->voices[2]) << "the first task voice";
    EXPECT_EQ(CardShown(), 0) << "the first task's number shows while it is asked";
    Step(Frames(0.6f));
    EXPECT_EQ(hub->Count("showRepeat"), 1) << "the repetition button after the first task voice";

    Press(plus);
    EXPECT_EQ(controller->Counter(), 1);
    EXPECT_TRUE(controller->okButton->ActiveSelf()) << "OK comes with the first object";
    EXPECT_TRUE(controller->cucumberObjects[0]->idleOn);
    Press(ok, 1.1f);
    EXPECT_EQ(controller->Progress(), 0) << "below the task: a wrong check";
    // From 1 these presses give 2, then 3, and the last is refused because 3 is already one above
    // the task of 2.
    Press(plus);
    Press(plus);
    Press(plus);
    EXPECT_EQ(controller->Counter(), 3) << "one above the task and no further";
    Press(ok, 1.1f);
    EXPECT_EQ(controller->Progress(), 0) << "above the task: a wrong check";
    Press(minus);
    EXPECT_EQ(controller->Counter(), 2);
    if (sceneRow->stickGauge) {
        EXPECT_FLOAT_EQ(gauge->stickImages[1]->FillAmount(), 1.0f);
        EXPECT_FLOAT_EQ(gauge->stickImages[2]->FillAmount(), 0.0f) << "the third segment emptied";
    }
    // A bare tap, without the wait in Press, so the switch still lies ahead and its delay can be
    // stepped through below.
    Tap(ok);
    EXPECT_EQ(controller->Progress(), 1) << "the right count";
    // Follows the row's rule: a voice index of 0 or more wins over the seconds, and each voice
    // here lasts 0.5 s.
    const float switchWait = sceneRow->switchWaitVoice >= 0 ? 0.5f : sceneRow->switchWaitSeconds;
    Step(Frames(switchWait + 0.1f));
    // TaskOne() reads the task field, so 3 here means the switch has put the second task's number
    // in it.
    EXPECT_EQ(controller->TaskOne(), 3) << "the switch to the second task";
    EXPECT_EQ(controller->Counter(), 0);
    EXPECT_FALSE(controller->isItFirstTask);
    EXPECT_FALSE(plus->Enabled()) << "off during the lead-in";
    EXPECT_EQ(CardShown(), -1) << "the first card left with its task";
    // Covers the 0.5 s lead-in voice and then 0.25 s per covered object; a kFirst of 8 makes 2.8 s
    // in all.
    Step(Frames(0.6f + 0.25f * float(sceneRow->kFirst) + 0.2f));
    // The first task ended with two of the ten objects idling. Removing them leaves all 10 not
    // idling; a row that removes nothing keeps those two, which leaves 8.
    EXPECT_EQ(Removed(controller->cucumberObjects), sceneRow->removes ? 10 : 8)
        << "the remove sequence took the first list (K objects of it) or nothing";
    EXPECT_TRUE(plus->Enabled());
    EXPECT_EQ(CardShown(), 1) << "the second task's number with its task voice";

    for (int i = 0; i < 3; ++i) Press(plus);
    EXPECT_EQ(controller->Counter(), 3);
    EXPECT_TRUE(controller->pepperObjects[2]->idleOn) << "the second list fills";
    // Read before the last OK, so the single finish counted later is known to come from the second
    // right answer.
    const int finishesBefore = hub->Count("finish");
    Tap(ok);
    EXPECT_EQ(controller->Progress(), 2);
    Step(Frames(4.5f));
    EXPECT_EQ(hub->Count("finish"), 1) << "one finish";
    EXPECT_EQ(CardShown(), -1) << "no card once both are answered";
    EXPECT_EQ(finishesBefore, 0);
    EXPECT_FALSE(plus->Enabled()) << "off while finishing";
    // More time after the end, to catch a second finish that comes late.
    Step(Frames(2.0f));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// The names are written out, so a row added to the table is not played here until its name joins
// this list.
INSTANTIATE_TEST_SUITE_P(Scenes, CounterRowTest,
                         ::testing::Values("farm37", "farm38", "farm39", "fruits40", "geography16", "space31",
                                           "vegetables34", "weather30"), engine::testing::NamedByValue());

TEST_F(CounterSceneTest, ARefusedPlusAndAMinusAtZeroOnlyBlockForHalfASecond)
{
    // A first task of 1 puts the refusal at a count of 2, reached in two presses.
    MakeScene(*FindCounterSceneRow("farm38"), 1, 2);
    Step(Frames(1.2f));
    // Waits only 0.1 s to look inside the block; the 0.5 s step below then carries the time past
    // its end.
    Press(minus, 0.1f);
    EXPECT_EQ(controller->Counter(), 0);
    EXPECT_TRUE(minus->Enabled()) << "the minus stays on at 0";
    EXPECT_FALSE(controller->IsClickable());
    Step(Frames(0.5f));
    EXPECT_TRUE(controller->IsClickable());
    Press(plus);
    Press(plus);
    EXPECT_EQ(controller->Counter(), 2);
    // A timer that keeps counting down reads lower than this after the refused press, while one
    // set back to its full time would read higher.
    const float timerBefore = hint->timeRemaining;
    Press(plus, 0.1f);
    EXPECT_EQ(controller->Counter(), 2) << "refused one above the task";
    EXPECT_TRUE(plus->Enabled()) << "a refused plus leaves the button on";
    EXPECT_FALSE(controller->IsClickable()) << "but blocks all buttons";
    EXPECT_LT(hint->timeRemaining, timerBefore) << "and leaves the hint timer running";
}

TEST_F(CounterSceneTest, TheHintPointsAtTheButtonThatLeadsToTheAnswer)
{
    // With a task of 1, the counts 0, 1 and 2 are below, at and above it, so two presses cover the
    // three cases.
    MakeScene(*FindCounterSceneRow("weather30"), 1, 2);
    Step(Frames(1.2f));
    EXPECT_TRUE(hint->timerIsRunning);
    // The x position is enough to tell the buttons apart: they share one height and stand at 300,
    // 0 and -300.
    EXPECT_NEAR(hint->from.x, plus->GetTransform()->Position().x, 0.5f) << "below the task: plus";
    Press(plus);
    EXPECT_NEAR(hint->from.x, ok->GetTransform()->Position().x, 0.5f) << "at the task: OK";
    Press(plus);
    EXPECT_NEAR(hint->from.x, minus->GetTransform()->Position().x, 0.5f) << "above the task: minus";
}

TEST_F(CounterSceneTest, ShortSceneListsAreLoggedAndNothingIsReadPastThem)
{
    // Must exist before the first Step, because the scene check writes its messages in Start.
    engine::LogCapture log;
    // A second task of 8 lets the count rise to 9, one above it, which is the 9 in the spoken
    // numbers message.
    MakeScene(*FindCounterSceneRow("farm39"), 4, 8);
    // Start, where the scene is checked, comes with the first frame.
    sound->numbers.resize(3);
    // Cuts from the end, so voices 0 to 5 remain and the intro and first task voice still play.
    sound->voices.resize(6);
    controller->pepperObjects.resize(5);
    Step();
    EXPECT_TRUE(log.Contains("6 voices of 9"));
    EXPECT_TRUE(log.Contains("3 spoken numbers for counts up to 9"));
    EXPECT_TRUE(log.Contains("5 objects in pepperObjects for 9"));
    Step(Frames(1.2f));
    // Five presses reach the limit of one above the task of 4, going well past the three numbers
    // that are left.
    for (int i = 0; i < 5; ++i) Press(plus);
    EXPECT_EQ(controller->Counter(), 5) << "plays on with the missing numbers silent";
}

} // namespace
} // namespace GameContents::TaskelCompany_counting_e9fe8490::test
