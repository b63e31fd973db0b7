/*
 * Runs the editing of a text field, from focus through typed keys to the end events. Selection, a
 * click or submit leads to ActivateInputField; Update then reads keys each frame until EndEdit.
 * Every change of text goes through Set, which filters it, refreshes the label and tells
 * listeners. UiRuntime holds the field being edited, the owner of the on-screen keyboard and the
 * frame in which a key last ended an edit, and these keep fields and other key readers from acting
 * on the same key.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf8.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters beyond ASCII (accents, other scripts) count as letters.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }

// Standard, Autocorrected, Password and Custom fall to the default keyboard.
KeyboardType KeyboardFor(InputField::ContentType t)
{
    using C = InputField::ContentType;
    switch (t) {
    case C::IntegerNumber:
    case C::Pin: return KeyboardType::NumberPad;
    case C::DecimalNumber: return KeyboardType::NumbersAndPunctuation;
    case C::EmailAddress: return KeyboardType::EmailAddress;
    case C::Alphanumeric: return KeyboardType::ASCIICapable;
    case C::Name: return KeyboardType::NamePhonePad;
    default: return KeyboardType::Default;
    }
}
} // namespace

// Judges one character as if it were appended to current, the text accepted so far. Position rules
// therefore look only at the end of that text.
bool InputField::Accepts(char32_t c, const std::u32string& current) const
{
    // Control characters are refused for every content type; a newline passes this test only in
    // MultiLineNewline.
    if (c < 0x20 && !(c == U'\n' && _lineType == LineType::MultiLineNewline)) return false;
    if (c == 0x7F) return false;
    const size_t pos = current.size();
    switch (_contentType) {
    case ContentType::IntegerNumber:
        return IsDigit(c) || (c == U'-' && pos == 0);
    case ContentType::DecimalNumber:
        if (IsDigit(c)) return true;
        if (c == U'-') return pos == 0;
        // One separator in all, point or comma: after "1.5" a comma is refused.
        if (c == U'.' || c == U',') return current.find(U'.') == std::u32string::npos && current.find(U',') == std::u32string::npos;
        return false;
    case ContentType::Pin:
        return IsDigit(c);
    case ContentType::Alphanumeric:
        return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::Name:
        if (IsLetter(c)) return true;
        // No leading space and no two in a row.
        if (c == U' ') return pos > 0 && current.back() != U' ';
        if (c == U'\'' || c == U'-') return pos > 0 && current.back() != U' ' && current.back() != c;
        return false;
    case ContentType::EmailAddress: {
        if (IsDigit(c) || IsAsciiLetter(c)) return true;
        if (c == U'@') return current.find(U'@') == std::u32string::npos;
        if (c == U'.') return pos > 0 && current.back() != U'.';
        static const std::u32string allowed = U"!#$%&'*+-/=?^_`{|}~";
        return allowed.find(c) != std::u32string::npos;
    }
    default:
        return true;
    }
}

// Rebuilds the text character by character, so each one is judged against what was kept before it.
// Refused characters do not count towards the limit: with a limit of 3, an integer field turns
// "a1b2c3d4" into "123".
std::u32string InputField::Filter(const std::u32string& input) const
{
    std::u32string out;
    for (char32_t c : input) {
        if (_characterLimit > 0 && int(out.size()) >= _characterLimit) break;
        if (!Accepts(c, out)) continue;
        if (_contentType == ContentType::Name && IsAsciiLetter(c)) {
            // Names read as words with capitals.
            bool wordStart = out.empty() || out.back() == U' ';
            // The change of case follows acceptance: "mary ANN" becomes "Mary Ann".
            if (wordStart && c >= U'a' && c <= U'z') c = c - U'a' + U'A';
            else if (!wordStart && c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
        }
        out.push_back(c);
    }
    return out;
}

void InputField::Set(std::string text, bool notify)
{
    std::string filtered = Utf8::Encode(Filter(Utf8::Decode(text)));
    // Compared after filtering, so a letter typed into an integer field causes no event.
    if (filtered == _text) return;
    _text = std::move(filtered);
    // The label is updated first, so listeners find it already matching the new text.
    UpdateLabel();
    if (notify) _onValueChanged.Invoke(_text);
}

void InputField::SetCharacterLimit(int limit)
{
    _characterLimit = limit < 0 ? 0 : limit;
    // Filters the present text again: a lower limit cuts it at once and notifies.
    Set(_text, true);
}

void InputField::SetContentType(ContentType type)
{
    _contentType = type;
    if (type == ContentType::IntegerNumber || type == ContentType::DecimalNumber || type == ContentType::Pin ||
        type == ContentType::EmailAddress || type == ContentType::Alphanumeric || type == ContentType::Name)
        _lineType = LineType::SingleLine;
    // Existing text must fit the new type too: "12a" becomes "12" when the type turns to
    // IntegerNumber.
    Set(_text, true);
}

void InputField::SetTextComponent(Text* text)
{
    _textComponent = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    _placeholder = placeholder;
    UpdateLabel();
}

std::string InputField::DisplayText() const
{
    // One asterisk per character, not per byte, so the label's length matches what was typed.
    if (_contentType == ContentType::Password || _contentType == ContentType::Pin)
        return std::string(Utf8::Length(_text), '*');
    return _text;
}

void InputField::UpdateLabel()
{
    if (Text* t = _textComponent.Get()) {
        // Typed text never becomes markup.
        t->SetSupportRichText(false);
        t->SetText(DisplayText());
    }
    if (Graphic* p = _placeholder.Get()) p->SetEnabled(_text.empty());
    // A change shows the caret at once, where the next character goes.
    _caretClock = 0;
    if (_editing) UpdateCaret();
}

// False in the dark half of a blink as well as when the caret is hidden.
bool InputField::CaretShown() const
{
    const Image* caret = _caret.Get();
    return caret && caret->GetSceneObject()->ActiveSelf() && caret->Enabled();
}

// Creates the caret when needed, places it after the last line and sets its blink state. It runs
// on every frame of editing, so it follows changes of font, alignment and rectangle.
void InputField::UpdateCaret()
{
    Text* text = _textComponent.Get();
    if (!text || _readOnly) {
        HideCaret();
        return;
    }
    Transform* parent = text->GetTransform();
    // After the text component is replaced, the old caret sits under the wrong parent. Clearing
    // the reference makes the next step build a new one.
    if (Image* old = _caret.Get(); old && old->GetTransform()->Parent() != parent) {
        Object::Destroy(old->GetSceneObject());
        _caret = nullptr;
    }
    if (!_caret) {
        SceneObject* obj = SceneObject::CreateWith<RectTransform>("Caret", parent);
        auto* image = obj->AddComponent<Image>();
        // The caret must not catch clicks meant for the field.
        image->SetRaycastTarget(false);
        _caret = image;
    }
    Image* caret = _caret.Get();
    auto* rect = dynamic_cast<RectTransform*>(caret->GetTransform());
    auto* textRect = text->GetRectTransform();
    if (!rect || !textRect) return;

    // Where the last line ends, in the text's own space (its pivot at the origin).
    const float fontSize = float(text->EffectiveFontSize());
    const TextLayout layout = text->Layout();
    float x = 0, centre = 0, height = TextMetrics::LineHeight(fontSize, text->GetFont().get());
    if (layout.lines.empty() || (layout.lines.size() == 1 && layout.lines[0].width <= 0)) {
        // No text: one empty line placed by the alignment.
        const Rect r = textRect->GetRect();
        x = r.XMin() + r.width * AnchorColumn(text->Alignment());
        // In a rectangle 40 high with a line of 20, a row factor of 0.5 puts the top 10 below the
        // upper edge and the centre 20 below it.
        const float top = r.YMax() - (r.height - height) * AnchorRow(text->Alignment());
        centre = top - height * 0.5f;
    } else {
        const int last = int(layout.lines.size()) - 1;
        const Vector2 origin = text->LineOrigin(layout, last);
        const TextLine& line = layout.lines[size_t(last)];
        if (line.height > 0) height = line.height;
        x = origin.x + line.width;
        // The line's origin is its top left, so the centre lies half a line lower.
        centre = origin.y - height * 0.5f;
    }
    const Vector2 pivot = textRect->Pivot();
    // Both anchors sit on the text's pivot, which makes {x, centre} an offset in the text's own
    // space. The caret's pivot is the middle of its left edge, so it grows to the right of the
    // text. Font size 50 gives a width of 4; small fonts keep at least 2.
    rect->SetAll(pivot, pivot, {0, 0.5f}, {x, centre}, {std::max(2.0f, std::round(fontSize * 0.08f)), height * 0.85f});
    Color colour = text->Color();
    // Faded text still gets a solid caret.
    colour.a = 1;
    caret->SetColor(colour);
    caret->GetTransform()->SetAsLastSibling();
    // On for the first half of each period, off for the second.
    const bool on = std::fmod(_caretClock, 2 * CaretBlinkSeconds) < CaretBlinkSeconds;
    caret->GetSceneObject()->SetActive(true);
    // Blinking switches the image only; the object stays active until HideCaret.
    caret->SetEnabled(on);
}

void InputField::HideCaret()
{
    if (Image* caret = _caret.Get()) caret->GetSceneObject()->SetActive(false);
}

void InputField::AppendText(const std::string& utf8)
{
    if (_readOnly) return;
    std::u32string current = Utf8::Decode(_text);
    for (char32_t c : Utf8::Decode(utf8)) current.push_back(c);
    // The whole text is filtered again, so the limit and position rules cover the joined result.
    Set(Utf8::Encode(current), true);
}

void InputField::Backspace()
{
    if (_readOnly) return;
    std::u32string current = Utf8::Decode(_text);
    if (current.empty()) return;
    // Removes a whole code point, which may be several bytes of UTF-8.
    current.pop_back();
    Set(Utf8::Encode(current), true);
}

// Does nothing while already editing, so selection and click may both call it for one press.
void InputField::ActivateInputField()
{
    if (_editing || !IsActive() || !IsInteractable()) return;
    _editing = true;
    _editStartFrame = Time::FrameCount();
    // Kept for a Cancel that restores the text.
    _original = _text;
    _caretClock = 0;
    UiRuntime::Get().editingField = this;
    // A read-only field takes focus but opens no keyboard.
    if (!_readOnly) {
        TouchScreenKeyboard::Open(KeyboardFor(_contentType));
        UiRuntime::Get().keyboardOwner = this;
    }
    UpdateCaret();
    _onBeginEdit.Invoke();
}

void InputField::DeactivateInputField(EndEditReason reason) { EndEdit(reason); }

void InputField::EndEdit(EndEditReason reason)
{
    if (!_editing) return;
    // Cleared before any event is raised, so a listener that disables the field or ends the edit
    // again returns at the check above.
    _editing = false;
    HideCaret();
    auto& ui = UiRuntime::Get();
    // Another field may have begun editing before this one ends. Its entry and its keyboard are
    // then left alone.
    if (ui.editingField.Get() == this) ui.editingField = nullptr;
    if (ui.keyboardOwner.Get() == this) {
        TouchScreenKeyboard::Hide();
        ui.keyboardOwner = nullptr;
    }
    // Restored before the end event, which therefore carries the original text.
    if (reason == EndEditReason::Cancel && _restoreOnCancel) Set(_original, true);
    // A listener may destroy the field; the reference then tests false and no member is touched
    // afterwards.
    Ref<InputField> self(this);
    _onEndEdit.Invoke(_text, reason);
    if (!self) return;
    if (reason == EndEditReason::Submit) _onSubmit.Invoke(_text);
    if (reason == EndEditReason::Next && _next && _next.Get() != this) {
        _next->Select();
        // Has no effect if selecting the next field has already begun its edit.
        _next->ActivateInputField();
    }
}

void InputField::EndEditByKey(EndEditReason reason)
{
    // Stamped before the edit ends, so TakesKeys stays true for the rest of the frame, even inside
    // the end event.
    UiRuntime::Get().fieldKeyFrame = Time::FrameCount();
    EndEdit(reason);
}

bool InputField::TakesKeys()
{
    auto& ui = UiRuntime::Get();
    return ui.editingField.Get() || ui.fieldKeyFrame == Time::FrameCount();
}

void InputField::OnSelect(BaseEventData& eventData)
{
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData)
{
    Selectable::OnDeselect(eventData);
    if (!_editing) return;
    EventSystem* es = eventData.GetEventSystem();
    // Losing the selection to nothing leaves the edit running unless the field is set to end
    // always.
    bool anotherTakesIt = es && es->PendingSelection() && es->PendingSelection() != GetSceneObject();
    if (_alwaysEndOnDeselect || anotherTakesIt) EndEdit(EndEditReason::Deselect);
}

// A field stays selected after Return ends its edit, so a click must be able to start a new one
// without a fresh selection.
void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData& eventData)
{
    // The submit button focuses a field that is not being edited; while editing the return
    // key is read by the field itself, and the Return that ended an edit does not begin one.
    if (!_editing && UiRuntime::Get().fieldKeyFrame != Time::FrameCount()) {
        ActivateInputField();
        eventData.Use();
    }
}

void InputField::Update()
{
    if (!_editing) return;
    _caretClock += Time::UnscaledDeltaTime();
    ReadKeys();
    // ReadKeys may have ended the edit, and updating the caret then would show it again.
    if (_editing) UpdateCaret();
}

// Checks in order: selection moved away, keyboard buttons, Escape, Tab, then typed characters. The
// first that ends the edit drops the rest of the frame's input.
void InputField::ReadKeys()
{
    EventSystem* es = EventSystem::Current();
    // An empty selection does not end the edit, in line with OnDeselect.
    if (es && es->CurrentSelectedSceneObject() && es->CurrentSelectedSceneObject() != GetSceneObject()) {
        EndEdit(EndEditReason::Deselect);
        return;
    }
    // Keys of the frame that began editing belong to whatever began it.
    if (_editStartFrame == Time::FrameCount()) return;
    switch (TouchScreenKeyboard::ActionThisFrame()) {
    case KeyboardAction::Done: EndEditByKey(EndEditReason::Done); return;
    case KeyboardAction::Next: EndEditByKey(EndEditReason::Next); return;
    case KeyboardAction::Cancel: EndEditByKey(EndEditReason::Cancel); return;
    case KeyboardAction::None: break;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEditByKey(EndEditReason::Cancel);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Tab)) {
        EndEditByKey(EndEditReason::Next);
        return;
    }
    // Collects a run of characters to be added in one change. Typing "ab", backspace, "c" into an
    // empty field gives three events: "ab", "a", "ac".
    std::string pending;
    auto flush = [&] {
        if (!pending.empty()) AppendText(pending);
        pending.clear();
    };
    for (char32_t c : Utf8::Decode(Input::InputString())) {
        if (c == U'\b') {
            // The pending characters must be in the text first, or the backspace would remove an
            // older one.
            flush();
            Backspace();
        } else if (c == U'\n' || c == U'\r') {
            if (_lineType == LineType::MultiLineNewline) {
                pending += '\n';
            } else {
                // Characters typed before Return in the same frame must be in the text that the
                // end event carries.
                flush();
                EndEditByKey(_next && _next.Get() != this ? EndEditReason::Next : EndEditReason::Submit);
                return;
            }
        } else if (c == U'\t') {
            // Tab was handled above as a key and never becomes text.
            continue;
        } else {
            pending += Utf8::Encode(c);
        }
    }
    flush();
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    Set(_text, false);
    // Set returns early when filtering changes nothing, so the label and placeholder are refreshed
    // here in any case.
    UpdateLabel();
}

void InputField::OnDisable()
{
    // Ends the edit before the base class is disabled, so the keyboard and the shared entries are
    // released and the end event is still raised.
    EndEdit(EndEditReason::ProgrammaticDeselect);
    Selectable::OnDisable();
}

} // namespace engine
