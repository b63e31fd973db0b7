/*
 * Checks the text field through simulated taps, keys and on-screen keyboard actions: how an edit
 * begins and ends, which keys the field keeps for itself, how text is filtered and how the caret
 * behaves. The fixture places two fields and a button on one canvas and records the begin and end
 * events of the first field only. A tap focuses a field, typed input follows, and Step runs the
 * frames in which each takes effect.
 */
#include "UiTestHelpers.h"

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <functional>

using namespace engine;
using Reason = InputField::EndEditReason;

namespace {

class InputFieldTest : public test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas();
        fieldObject = MakeImage("Field", canvas, {0, 100}, {300, 60}); // centre (500, 500)
        field = fieldObject->AddComponent<InputField>();
        SceneObject* label = MakeRect("Label", fieldObject);
        field->SetTextComponent(label->AddComponent<Text>());
        SceneObject* otherObject = MakeImage("Other", canvas, {0, -100}, {300, 60}); // centre (500, 300)
        other = otherObject->AddComponent<InputField>();
        MakeImage("Button", canvas, {300, 0}, {100, 100})->AddComponent<Button>(); // centre (800, 400)
        // These listeners let tests check how often an edit began or ended, and with which reason
        // and text, not just the final state.
        field->OnBeginEdit().AddListener([this] { ++begins; });
        field->OnEndEdit().AddListener([this](const std::string& text, Reason reason) {
            ends.push_back(reason);
            endText = text;
        });
        Step();
    }
    void Tap(Vector2 p)
    {
        InputSimulator::Tap(p);
        Step(2);
    }
    SceneObject* canvas = nullptr;
    SceneObject* fieldObject = nullptr;
    InputField* field = nullptr;
    InputField* other = nullptr;
    int begins = 0;
    std::vector<Reason> ends;
    std::string endText;
};

// One table runs every way of leaving the field through the same steps: focus, type "abc", do the
// action, compare. Whatever ends the edit, the text is kept and exactly one end event arrives.
TEST_F(InputFieldTest, EditingEndsWithItsReason)
{
    struct Case {
        const char* what;
        bool alwaysEndOnDeselect;
        std::function<void()> end;
        // When false the edit must go on, and the reason in that row is not looked at.
        bool ends;
        Reason reason;
    };
    const Case cases[] = {
        {"return key", false, [] { InputSimulator::KeyPress(KeyCode::Return); }, true, Reason::Submit},
        {"keyboard done", false, [] { InputSimulator::KeyboardKey(KeyboardAction::Done); }, true, Reason::Done},
        {"keyboard next", false, [] { InputSimulator::KeyboardKey(KeyboardAction::Next); }, true, Reason::Next},
        {"tab key", false, [] { InputSimulator::KeyPress(KeyCode::Tab); }, true, Reason::Next},
        {"keyboard cancel", false, [] { InputSimulator::KeyboardKey(KeyboardAction::Cancel); }, true, Reason::Cancel},
        {"escape key", false, [] { InputSimulator::KeyPress(KeyCode::Escape); }, true, Reason::Cancel},
        {"another control", false, [] { InputSimulator::Tap({800, 400}); }, true, Reason::Deselect},
        {"another field", false, [] { InputSimulator::Tap({500, 300}); }, true, Reason::Deselect},
        {"empty space", false, [] { InputSimulator::Tap({100, 100}); }, false, Reason::Deselect},
        {"empty space, always ending", true, [] { InputSimulator::Tap({100, 100}); }, true, Reason::Deselect},
        {"code", false, [this] { field->DeactivateInputField(); }, true, Reason::ProgrammaticDeselect},
    };
    for (auto& c : cases) {
        // The "empty space" row leaves the field in edit, so the leftovers are cleared before each
        // case. Ending that edit raises an end event of its own, which is why the records are
        // emptied only after the Step.
        field->DeactivateInputField();
        // Starts each case with nothing selected, so the tap on the field selects it afresh.
        EventSystem::Current()->SetSelectedSceneObject(nullptr);
        field->SetTextWithoutNotify("");
        Step();
        ends.clear();
        begins = 0;
        field->SetAlwaysEndEditOnDeselect(c.alwaysEndOnDeselect);

        Tap({500, 500});
        ASSERT_TRUE(field->IsFocused()) << c.what;
        EXPECT_EQ(begins, 1) << c.what;
        EXPECT_TRUE(TouchScreenKeyboard::IsVisible()) << c.what;
        InputSimulator::TypeText("abc");
        Step();
        // Performs the row's action; the three frames after it give a tap or key time to be
        // handled and the end event time to arrive.
        c.end();
        Step(3);
        EXPECT_EQ(field->GetText(), "abc") << c.what;
        if (c.ends) {
            ASSERT_EQ(ends.size(), 1u) << c.what;
            EXPECT_EQ(ends[0], c.reason) << c.what;
            EXPECT_EQ(endText, "abc") << c.what;
            EXPECT_FALSE(field->IsFocused()) << c.what;
        } else {
            EXPECT_TRUE(ends.empty()) << c.what;
            EXPECT_TRUE(field->IsFocused()) << c.what;
            // Typing still reaches the field.
            InputSimulator::TypeText("d");
            Step();
            EXPECT_EQ(field->GetText(), "abcd") << c.what;
        }
    }
}

// Next must pass both the focus and the event system's selection to the linked field; either one
// alone would leave keys and highlight on different fields.
TEST_F(InputFieldTest, NextMovesToTheNextField)
{
    field->SetNextInputField(other);
    Tap({500, 500});
    InputSimulator::KeyboardKey(KeyboardAction::Next);
    Step(2);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_TRUE(other->IsFocused());
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedSceneObject(), other->GetSceneObject());
}

// While a field is edited, keys that would otherwise navigate or submit belong to it. The test
// types letters and arrows and checks that the selection stays, then uses Return twice: once to
// submit, once to begin a new edit.
TEST_F(InputFieldTest, AFocusedFieldTakesEveryKeyAndReturnPressesNothingElse)
{
    int clicks = 0;
    SceneObject::Find("Button")->GetComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    Tap({500, 500});
    ASSERT_TRUE(field->IsFocused());
    // The letters of the navigation axes and the arrows neither move the selection nor end
    // the edit; the letters are typed.
    const std::string typed = "Mia sad wd";
    InputSimulator::TypeKeys(typed);
    // One frame for each of the 10 characters and two to spare, 12 in all.
    Step(int(typed.size()) + 2);
    // Each on its own, slower than navigation repeats, as a person presses them.
    for (const char* letter : {"d", "s", "a", "w"}) {
        InputSimulator::TypeKeys(letter);
        Step(30);
        EXPECT_EQ(EventSystem::Current()->CurrentSelectedSceneObject(), fieldObject) << letter;
    }
    for (KeyCode k : {KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::UpArrow}) {
        // The empty string means the key types nothing, so the arrows must leave the text
        // unchanged.
        InputSimulator::KeyStroke(k, "");
        Step(30);
        EXPECT_EQ(EventSystem::Current()->CurrentSelectedSceneObject(), fieldObject) << KeyCodeName(k);
    }
    // The first string plus the four single letters: "Mia sad wddsaw".
    EXPECT_EQ(field->GetText(), typed + "dsaw");
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(InputField::TakesKeys());
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedSceneObject(), fieldObject);

    // Return submits the field and presses nothing; the field stays selected, not edited.
    InputSimulator::KeyStroke(KeyCode::Return, "");
    Step(3);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], Reason::Submit);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(InputField::TakesKeys());
    // Still 1: the Return that ended the edit must not also reach the selected field as a submit
    // and open it again.
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::Current()->CurrentSelectedSceneObject(), fieldObject);

    // Out of the field the keys navigate again: a second Return edits the selected field.
    InputSimulator::KeyStroke(KeyCode::Return, "");
    Step(3);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(begins, 2);
}

// Return gives a different reason depending on the link: Next for the first field, which has a
// following one, and Submit for the second, which has none.
TEST_F(InputFieldTest, ReturnMovesToTheNextFieldAndSubmitsTheLast)
{
    std::vector<Reason> otherEnds;
    other->OnEndEdit().AddListener([&](const std::string&, Reason reason) { otherEnds.push_back(reason); });
    field->SetNextInputField(other);
    Tap({500, 500});
    // The line break stands for the Return key. It ends the edit and does not become part of the
    // text, which stays "ab".
    InputSimulator::TypeKeys("ab\n");
    Step(5);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], Reason::Next);
    EXPECT_EQ(field->GetText(), "ab");
    ASSERT_TRUE(other->IsFocused());
    EXPECT_EQ(other->GetText(), ""); // the Return that moved on is not the next field's
    InputSimulator::TypeKeys("cd\n");
    Step(5);
    EXPECT_EQ(other->GetText(), "cd");
    EXPECT_EQ(otherEnds, (std::vector<Reason>{Reason::Submit}));
    EXPECT_FALSE(other->IsFocused());
    EXPECT_EQ(field->GetText(), "ab");
}

TEST_F(InputFieldTest, CancelCanRestoreTheTextAndBackspaceRemovesCharacters)
{
    // Set before the listener is added, so it is absent from the recorded values. The accented
    // letter takes more than one byte in UTF-8, and Backspace must remove it whole, leaving "h".
    field->SetText("hé");
    field->SetRestoreOriginalTextOnCancel(true);
    std::vector<std::string> values;
    field->OnValueChanged().AddListener([&](const std::string& v) { values.push_back(v); });
    Tap({500, 500});
    InputSimulator::KeyPress(KeyCode::Backspace);
    Step(2);
    EXPECT_EQ(field->GetText(), "h");
    InputSimulator::KeyboardKey(KeyboardAction::Cancel);
    Step();
    EXPECT_EQ(field->GetText(), "hé");
    // Restoring the text on cancel is announced like any other change, so the listener sees "h"
    // and then the original.
    EXPECT_EQ(values, (std::vector<std::string>{"h", "hé"}));
    EXPECT_FALSE(TouchScreenKeyboard::IsVisible());
}

// Each row gives a raw text and what the field keeps. A minus is kept only in front ("-12a-3"
// gives "-123"), a second decimal point is dropped ("1.2.3" gives "1.23"), and names get capitals
// after a space and lose a doubled one.
TEST_F(InputFieldTest, ContentTypesAndLimitsFilterText)
{
    struct Case {
        InputField::ContentType type;
        // Counts characters, not bytes: with 3, five accented letters are cut to three. 0 means no
        // limit.
        int limit;
        const char* typed;
        const char* kept;
    };
    using C = InputField::ContentType;
    const Case cases[] = {
        {C::Standard, 0, "Hi <b>there</b>", "Hi <b>there</b>"},
        {C::Standard, 4, "abcdef", "abcd"},
        {C::IntegerNumber, 0, "-12a-3", "-123"},
        {C::DecimalNumber, 0, "1.2.3", "1.23"},
        {C::Pin, 0, "12ab34", "1234"},
        {C::Alphanumeric, 0, "a_b-c9!", "abc9"},
        {C::EmailAddress, 0, "a@b@c..d", "a@bc.d"},
        {C::Name, 0, "john  o'neil", "John O'neil"},
        {C::Standard, 3, "ééééé", "ééé"},
    };
    for (auto& c : cases) {
        // Type and limit are set before the text, so SetText filters by the rules of this row.
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.typed);
        EXPECT_EQ(field->GetText(), c.kept) << c.typed;
    }
    // Lifts the limit of 3 left by the last row, which would cut "secret" short.
    field->SetCharacterLimit(0);
    field->SetContentType(C::Password);
    field->SetText("secret");
    // One asterisk for each of the six characters, both in the display text and in the label that
    // draws it.
    EXPECT_EQ(field->DisplayText(), "******");
    EXPECT_EQ(field->TextComponent()->GetText(), "******");
}

// The caret stands where the next character goes, blinks on the frame loop's time, comes on at
// once when the text changes and is gone once editing ends.
TEST_F(InputFieldTest, AFocusedFieldShowsABlinkingCaretAtTheEndOfItsText)
{
    Text* label = field->TextComponent();
    auto caretX = [&] {
        auto* rect = static_cast<RectTransform*>(field->Caret()->GetTransform());
        return rect->AnchoredPosition().x;
    };
    EXPECT_FALSE(field->CaretShown()) << "no caret before the field is focused";
    Tap({500, 500});
    ASSERT_TRUE(field->IsFocused());
    ASSERT_TRUE(field->Caret());
    EXPECT_TRUE(field->CaretShown());
    EXPECT_EQ(field->Caret()->GetTransform()->Parent(), label->GetTransform());
    // The label's left edge is the origin for the later checks, which place the caret relative to
    // it.
    EXPECT_FLOAT_EQ(caretX(), RectOf(label->GetSceneObject())->GetRect().XMin()) << "an empty field has it at the start";
    const float emptyX = caretX();

    InputSimulator::TypeText("abc");
    Step();
    EXPECT_EQ(field->GetText(), "abc");
    // Held in a variable of its own, so the width of "abc" is still at hand after Backspace has
    // shortened the text.
    const TextLayout layout = label->Layout();
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(caretX(), emptyX + layout.lines[0].width) << "after the last character";
    EXPECT_GT(field->Caret()->GetRectTransform()->GetRect().height, 0);

    // Blinking: off after the shown half, on again after the hidden half.
    const int half = int(InputField::CaretBlinkSeconds / kFrame);
    Step(half + 2);
    EXPECT_FALSE(field->CaretShown());
    Step(half + 2);
    EXPECT_TRUE(field->CaretShown());
    // Brings the caret back to its hidden half, since only from there does the Backspace show that
    // a change turns it on early.
    Step(half + 2);
    ASSERT_FALSE(field->CaretShown());
    InputSimulator::KeyPress(KeyCode::Backspace);
    Step();
    EXPECT_TRUE(field->CaretShown()) << "a change shows it at once";
    EXPECT_LT(caretX(), emptyX + layout.lines[0].width);

    // Once editing ends the caret goes; a read-only field has none.
    field->DeactivateInputField();
    // Checked before and after a frame: the caret goes as soon as editing ends, and the next frame
    // does not bring it back.
    EXPECT_FALSE(field->CaretShown());
    Step();
    EXPECT_FALSE(field->CaretShown()) << "gone once editing ended";
    // Clears the selection so that the next tap selects the field again, this time as a read-only
    // one.
    EventSystem::Current()->SetSelectedSceneObject(nullptr);
    field->SetReadOnly(true);
    Tap({500, 500});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_FALSE(field->CaretShown()) << "nothing can be typed into a read-only field";
}

// A tap on a field that is not interactable must neither focus it nor raise the begin event.
TEST_F(InputFieldTest, AFieldThatIsNotInteractableDoesNotEdit)
{
    field->SetInteractable(false);
    Tap({500, 500});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(begins, 0);
}

} // namespace
