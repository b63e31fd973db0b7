/*
 * Tests the parental gate, a popup that asks for the sum of two numbers, by playing simulated taps
 * and keys against a gate made by the builder. Show makes a new task and slides the panel in;
 * input counts only once TouchEnabled is true. A right sum ends in the success callback, closing
 * ends in the failure callback, and a wrong sum shakes the panel and brings a new task. Tests step
 * frames until each phase is over, and overwrite the task with 40 + 7 where the digits matter.
 */
#include "apptoolkit/parental_gate/MathController.h"
#include "apptoolkit/parental_gate/ParentalGateBuilder.h"
#include "apptoolkit/parental_gate/ParentalGateExtensions.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "apptoolkit/parental_gate/ParetalGateTitle.h"
#include "apptoolkit/tests/UiKitTestSupport.h"
#include "apptoolkit/uikit/backbutton/EscapeButtonClickHandler.h"

#include "engine/async/Task.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/platform/Localization.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace uikit_test {
namespace {

using namespace ParentalGateMathUtils;
using engine::SceneObject;

class ParentalGateTest : public UiKitTest {
protected:
    void SetUp() override
    {
        UiKitTest::SetUp();
        // Fixed so that screen positions are predictable; one test taps at {20, 20} and relies on
        // that point lying off the panel.
        engine::Screen::SetResolution(1920, 1080);
        // Simulated taps reach the buttons through the event system and its input module, so both
        // have to exist in the scene.
        auto* events = SceneObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
        gate = ParentalGateBuilder::Build();
        math = gate->mathController.Get();
        Step(1);
    }

    // Shows the gate with the counting callbacks and returns once it takes input. The wait is
    // bounded to 120 frames, so a gate that never opens fails instead of hanging. A failed ASSERT
    // leaves only this helper, not the calling test.
    void Open(bool animated = true)
    {
        gate->Show([this] { ++successes; }, [this] { ++failures; }, animated);
        ASSERT_TRUE(StepUntil([this] { return gate->TouchEnabled(); }, 120));
    }
    // Call it after the gate has been shown, because Show makes a new task and would overwrite
    // these numbers.
    void SetTask(int left, int right)
    {
        math->_leftNumber(left);
        math->_rightNumber(right);
    }
    // Finds a keypad button by its object name, which is the digit itself. Empty references are
    // skipped, and a digit without a button gives null.
    SceneObject* Key(const std::string& digit)
    {
        for (auto& ref : gate->numberButtons)
            if (ref && ref->GetSceneObject()->Name() == digit) return ref->GetSceneObject();
        return nullptr;
    }
    void TapObject(SceneObject* obj)
    {
        engine::Vector2 point;
        ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(obj, point));
        engine::InputSimulator::Tap(point);
        // Waits until the queued press and release have been consumed, so that the caller's next
        // check or tap sees their effect.
        ASSERT_TRUE(StepUntil([] { return engine::InputSimulator::PendingCount() == 0; }, 30));
    }
    void Type(const std::vector<std::string>& keys)
    {
        for (const auto& key : keys) TapObject(Key(key));
    }
    // Takes one of MathController's slot constants; the index is not checked.
    engine::Image* Slot(int slot) const { return math->numbersImage[size_t(slot)].Get(); }
    engine::RectTransform* Panel() const { return gate->popupTransform.Get(); }
    float CanvasAlpha() const { return gate->canvasGroup->Alpha(); }

    // Both pointers are borrowed: the scene owns the objects, and math is reached through the
    // gate.
    ParentalGateMath* gate = nullptr;
    MathController* math = nullptr;
    int successes = 0;
    int failures = 0;
};

TEST_F(ParentalGateTest, KeysOnFortyPlusSeven)
{
    // The answer is 47, and nothing is judged before the second digit. A leading zero does not
    // count as a first digit: 0 then 5 leaves the single digit 5, and 0 then 0 stays 0, so both
    // still wait.
    struct Case {
        std::vector<std::string> keys;
        int input;        // the number typed, -1 for none
        bool hasInput;    // the clear button's condition
        int successes;
        bool newTask;     // a wrong sum: the panel shook and a new task came
    } cases[] = {
        {{"4", "7"}, 47, false, 1, false},
        {{"4", "8"}, -1, false, 0, true},
        {{"0", "5"}, 5, true, 0, false},
        {{"0", "0"}, 0, true, 0, false},
        {{"4"}, 4, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.size() > 1 ? c.keys[0] + c.keys[1] : c.keys[0]);
        // The counters belong to the fixture and live through the whole loop, so each case starts
        // them at zero.
        successes = failures = 0;
        Open();
        SetTask(40, 7);
        Type(c.keys);
        if (c.newTask) {
            // Input is shut off as soon as the wrong second digit lands, so taps made during the
            // shake cannot enter the next task.
            EXPECT_FALSE(gate->TouchEnabled());
            ASSERT_TRUE(StepUntil([this] { return gate->TouchEnabled(); }, 180)) << "the new task takes touches again";
            EXPECT_NEAR(Panel()->AnchoredPosition().x, 0.0f, 0.01f) << "the shake ends where it began";
            EXPECT_EQ(math->InputValue(), -1);
            EXPECT_GE(math->_leftNumber(), 20);
            EXPECT_LE(math->_rightNumber(), 8);
        } else if (c.successes) {
            // Long enough for the delayed success callback and the closing that follows, so the
            // next case opens a closed gate.
            Step(90);
        } else {
            EXPECT_EQ(math->InputValue(), c.input);
            EXPECT_EQ(math->HasInput(), c.hasInput);
            EXPECT_TRUE(gate->TouchEnabled()) << "one digit waits for the next";
        }
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, 0);
        // A solved gate has closed by itself. The others are still open with their callbacks
        // pending, and these are replaced before the next case begins.
        if (!c.successes) {
            gate->Show(nullptr, nullptr, false); // replaced quietly: reset the counters after
            failures = 0;
        }
    }
}

TEST_F(ParentalGateTest, ALoneZeroIsReplacedAndTheCursorMoves)
{
    Open();
    SetTask(40, 7);
    Type({"0"});
    // The sprite list is indexed by digit, so the sprite in a slot tells which digit it shows.
    EXPECT_EQ(Slot(MathController::FirstAnswer)->GetSprite(), math->numbersSprite[0]);
    Type({"5"});
    EXPECT_EQ(Slot(MathController::FirstAnswer)->GetSprite(), math->numbersSprite[5]);
    // The 5 went into the first slot in place of the zero. The second slot is still empty, but the
    // cursor already waits there.
    EXPECT_EQ(Slot(MathController::SecondAnswer)->GetSprite(), nullptr);
    EXPECT_EQ(math->ActiveCursor(), math->CursorOf(MathController::SecondAnswer));
}

TEST_F(ParentalGateTest, SuccessComesOneSecondAfterTheSecondDigitBeforeTheFade)
{
    float alphaAtSuccess = -1;
    // The opacity is sampled inside the callback, the one moment that shows whether the fade had
    // begun.
    gate->Show([&] { ++successes, alphaAtSuccess = CanvasAlpha(); }, [this] { ++failures; }, true);
    ASSERT_TRUE(StepUntil([this] { return gate->TouchEnabled(); }, 120));
    SetTask(40, 7);
    Type({"4", "7"});
    int frames = 0;
    // The predicate counts its own calls, which gives the number of frames waited.
    ASSERT_TRUE(StepUntil([&] { return ++frames, successes == 1; }, 120));
    // Frames times the frame length gives seconds. The tolerance covers the frames that TapObject
    // spent after the second digit registered, before this count began.
    EXPECT_NEAR(frames * kFrame, 1.0f, 0.12f);
    EXPECT_GT(alphaAtSuccess, 0.9f) << "the canvas fades out only after the callback";
    Step(60);
    // Waiting through the fade shows that the callback is not repeated and that closing after a
    // right answer does not also report a failure.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(CanvasAlpha(), 0.0f);
    EXPECT_FALSE(gate->IsPopupShown());
}

TEST_F(ParentalGateTest, TheClearButtonShowsOnlyWithOneDigit)
{
    Open();
    SetTask(40, 7);
    auto* clear = gate->clearAnswerButton.Get();
    auto* group = clear->GetSceneObject()->GetComponent<engine::CanvasGroup>();
    // The button object is not switched off but hidden through its canvas group; blocking raycasts
    // is what decides whether it can be tapped.
    EXPECT_FALSE(group->BlocksRaycasts());
    Type({"4"});
    // The group fades in over several frames, so its opacity is read only after a pause.
    Step(15);
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_NEAR(group->Alpha(), 1.0f, 0.01f);
    TapObject(clear->GetSceneObject());
    Step(15);
    EXPECT_FALSE(group->BlocksRaycasts());
    // -1 stands for nothing typed. It differs from 0, which is a digit the user can enter.
    EXPECT_EQ(math->InputValue(), -1);
    EXPECT_EQ(Slot(MathController::FirstAnswer)->GetSprite(), nullptr);
    EXPECT_EQ(math->ActiveCursor(), math->CursorOf(MathController::FirstAnswer));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "clean answers"));
}

// At a keyboard the digit keys (the row's or the keypad's) answer as the on-screen keys do and
// Backspace clears a lone digit; keys count only while the gate takes touches, and not while a
// text field is being typed into.
TEST_F(ParentalGateTest, TypedDigitsAnswerAsTheKeypadDoes)
{
    using engine::KeyCode;
    // The digit key codes are consecutive, so adding the digit to Alpha0 or Keypad0 gives its key:
    // row(4) is Alpha4.
    auto row = [](int d) { return KeyCode(int(KeyCode::Alpha0) + d); };
    auto pad = [](int d) { return KeyCode(int(KeyCode::Keypad0) + d); };
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        int input;     // the number typed, -1 for none
        int successes;
        bool newTask;  // a wrong sum
    } cases[] = {
        {"row 4 7", {row(4), row(7)}, 47, 1, false},
        {"keypad 4 7", {pad(4), pad(7)}, 47, 1, false},
        {"row 4, keypad 8", {row(4), pad(8)}, -1, 0, true},
        {"one digit waits", {pad(4)}, 4, 0, false},
        {"backspace clears it", {row(4), KeyCode::Backspace}, -1, 0, false},
        {"letters do nothing", {KeyCode::A, KeyCode::Space}, -1, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        successes = failures = 0;
        Open();
        SetTask(40, 7);
        for (KeyCode key : c.keys) {
            engine::InputSimulator::KeyPress(key);
            // Gives each key some frames of its own, so two digits are handled as separate
            // presses.
            Step(5);
        }
        if (c.newTask) {
            EXPECT_FALSE(gate->TouchEnabled()) << "the panel shakes";
            ASSERT_TRUE(StepUntil([this] { return gate->TouchEnabled(); }, 180));
            EXPECT_EQ(math->InputValue(), -1);
        } else if (c.successes) {
            Step(90);
        } else {
            EXPECT_EQ(math->InputValue(), c.input);
        }
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(failures, 0);
        if (!c.successes) gate->Show(nullptr, nullptr, false);
        failures = 0;
    }

    // While the panel slides in, keys are ignored like taps.
    gate->Show([this] { ++successes; }, [this] { ++failures; }, true);
    Step(2);
    // Makes sure the panel is still sliding; if it had already arrived, the ignored key below
    // would prove nothing.
    ASSERT_FALSE(gate->TouchEnabled());
    engine::InputSimulator::KeyPress(row(4));
    Step(2);
    EXPECT_EQ(math->InputValue(), -1);

    // A field being typed into keeps its digits.
    ASSERT_TRUE(StepUntil([this] { return gate->TouchEnabled(); }, 120));
    // The field is created outside the gate, so focus anywhere in the interface must hold the
    // digits back. It gets a frame to start and another to take the focus.
    auto* fieldObject = SceneObject::CreateWith<engine::RectTransform>("Field");
    auto* field = fieldObject->AddComponent<engine::InputField>();
    Step(1);
    field->ActivateInputField();
    Step(1);
    // Sends the key code and the typed character together. The field uses the character, while the
    // gate could see the same key, so both sides are checked.
    engine::InputSimulator::KeyStroke(row(4), "4");
    Step(2);
    EXPECT_EQ(math->InputValue(), -1);
    EXPECT_EQ(field->GetText(), "4");
    field->DeactivateInputField();
}

TEST_F(ParentalGateTest, TheBackgroundClosesOnlyOnceTouchIsOn)
{
    gate->Show([this] { ++successes; }, [this] { ++failures; }, true);
    Step(10); // still sliding in
    auto* background = gate->layerCloseButton->GetSceneObject();
    TapObject(background);
    // By now the slide is over. The early tap must have been dropped rather than kept until touch
    // came on, so the gate is still open.
    Step(60);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(gate->IsPopupShown());
    ASSERT_TRUE(gate->TouchEnabled());
    // A corner of the dimmed background, off the panel.
    engine::InputSimulator::Tap({20, 20});
    Step(60);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(gate->IsPopupShown());
}

TEST_F(ParentalGateTest, TheBackKeyClosesOnlyAShownGate)
{
    SceneObject::Create("Back")->AddComponent<Pellomi::kern_utils::BackButton::EscapeButtonClickHandler>();
    Step(45);
    engine::InputSimulator::KeyPress(engine::KeyCode::Escape);
    Step(45);
    EXPECT_EQ(failures, 0);
    Open();
    engine::InputSimulator::KeyPress(engine::KeyCode::Escape);
    Step(60);
    // Leaving by the back key counts as a refusal and reports exactly one failure.
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(gate->IsPopupShown());
}

TEST_F(ParentalGateTest, ShowAsyncAnswersEveryWayOut)
{
    // Keeps a pending task apart from one that answered false: nullopt means no answer yet. The
    // result is read only once the task has completed.
    auto result = [](const engine::Task<bool>& task) { return task.IsCompleted() ? std::optional<bool>(task.Result()) : std::nullopt; };

    auto closed = ParentalGateExtensions::ShowAsync(gate, true);
    ASSERT_TRUE(StepUntil([this] { return gate->TouchEnabled(); }, 120));
    TapObject(gate->closeButton->GetSceneObject());
    Step(60);
    EXPECT_EQ(result(closed), std::optional<bool>(false));

    // The same gate is shown again after closing, so an earlier answer must not leak into the new
    // task.
    auto solved = ParentalGateExtensions::ShowAsync(gate, true);
    ASSERT_TRUE(StepUntil([this] { return gate->TouchEnabled(); }, 120));
    SetTask(40, 7);
    Type({"4", "7"});
    Step(90);
    EXPECT_EQ(result(solved), std::optional<bool>(true));

    // A Show over a pending one: the earlier caller hears a failure instead of waiting for ever.
    auto replaced = ParentalGateExtensions::ShowAsync(gate, true);
    Step(5);
    auto later = ParentalGateExtensions::ShowAsync(gate, true);
    Step(1);
    // The two must not be mixed up: the replaced task completes with false, while the later one
    // belongs to the gate now on screen and stays open.
    EXPECT_EQ(result(replaced), std::optional<bool>(false));
    EXPECT_FALSE(result(later).has_value());

    auto none = ParentalGateExtensions::ShowAsync(nullptr, true);
    // Checked without stepping a frame, so with no gate the task must already be complete on
    // return.
    EXPECT_EQ(result(none), std::optional<bool>(false));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no parental gate to show"));
}

TEST_F(ParentalGateTest, EasyTasksHaveNoRightTensAndDifficultOnesAlways)
{
    for (bool difficult : {false, true}) {
        gate->SetDifficultyLevel(difficult);
        for (int i = 0; i < 40; ++i) {
            // Without animation the new task is there as soon as Show returns, so no frames are
            // needed; null callbacks are accepted. Forty rounds sample the tasks of each level.
            gate->Show(nullptr, nullptr, false);
            const int left = math->_leftNumber(), right = math->_rightNumber(), sum = left + right;
            // The sum has to fill both answer slots, so it has two digits, and its last digit is
            // not zero.
            EXPECT_GE(sum, 21);
            EXPECT_LE(sum, 89);
            EXPECT_NE(sum % 10, 0);
            auto* rightTens = Slot(MathController::RightTens);
            // The easy form adds a single digit to whole tens, as in 40 + 7, and hides the slot
            // for the right-hand tens. The difficult form adds whole tens, as in 23 + 40, and
            // needs that slot.
            EXPECT_EQ(rightTens->GetSceneObject()->ActiveSelf(), difficult);
            if (!difficult) EXPECT_EQ(left % 10, 0);
            else EXPECT_EQ(right % 10, 0);
        }
    }
    // The loop ended on the difficult level, so the next check can pass only if GetInstance itself
    // puts the easy form back.
    EXPECT_EQ(ParentalGate::GetInstance(true), gate);
    EXPECT_FALSE(gate->IsDifficultProblem()) << "GetInstance goes back to the easy form";
    EXPECT_TRUE(ParentalGate::_isParticipatingInABTest);
}

TEST_F(ParentalGateTest, TitlesByLanguageWithTheThaiFont)
{
    auto& localization = engine::Localization::Instance();
    // The tables hold only a dummy key and serve to make the languages selectable. The titles
    // expected below therefore cannot come from them.
    localization.AddTable("Klingon", "tlh", {{"k", "v"}});
    localization.AddTable("Thai", "th", {{"k", "v"}});
    localization.AddTable("German", "de", {{"k", "v"}});
    auto* title = gate->_parentalGateTitle.Get();
    auto* label = title->GetComponent<engine::Text>();
    auto thai = engine::Font::Default();
    title->fontThai = thai;
    title->fontGeneral = nullptr;
    // Klingon stands for a language without a title of its own and gets the English one. Thai
    // comes last, so the label still carries its font when that is checked after the loop.
    struct Case {
        const char* language;
        const char* text;
    } cases[] = {{"Klingon", "Solve the problem to continue"}, {"German", "Lösen Sie das Problem, um fortzufahren"},
                 {"Thai", "แก้ไขปัญหาเพื่อดำเนินการต่อ"}};
    for (const auto& c : cases) {
        localization.SetCurrentLanguage(c.language);
        // The title is refreshed by this explicit call after each language change.
        gate->UpdateGateLocalization();
        EXPECT_EQ(label->GetText(), c.text) << c.language;
    }
    EXPECT_EQ(label->GetFont(), thai);
    EXPECT_EQ(ParetalGateTitle::quitGameLocalization.size(), 42u);
}

TEST_F(ParentalGateTest, ALaterGateObjectRemovesItselfAndTheGateOutlivesItsScene)
{
    // A Ref reads as empty once its object has been destroyed, so it can be tested after the copy
    // removes itself; a plain pointer would dangle.
    engine::Ref<SceneObject> copy(ParentalGateBuilder::Build()->GetSceneObject());
    Step(1);
    EXPECT_FALSE(copy.Get());
    // The first gate keeps the shared instance, so what callers already hold stays valid.
    EXPECT_EQ(ParentalGateMath::instance.Get(), gate);
    RegisterScene("Next");
    engine::SceneManager::LoadScene("Next");
    Step(3);
    EXPECT_EQ(ParentalGateMath::instance.Get(), gate);
    // Opening it once more shows that the surviving gate still works in the new scene, not merely
    // that the object exists.
    Open();
    EXPECT_TRUE(gate->IsPopupShown());
}

} // namespace
} // namespace uikit_test
