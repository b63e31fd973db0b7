#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace engine {

class Graphic;
class Image;
class Text;

// A text entry: selecting it begins editing (and opens the on-screen keyboard); typed text
// is filtered by the content type and cut at the character limit; editing ends with a reason.
// Losing the selection ends editing when another control takes it, or always when
// AlwaysEndEditOnDeselect is set. While a field is being edited the keyboard is its own: keys
// type or edit and do not navigate, and Return ends the edit (Next when a next field is set,
// else Submit) without pressing anything else.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
    // Submit: the return key; Done, Next, Cancel: the keyboard's keys (Escape cancels, Tab and
    // Return with a next field are next); Deselect: the user moved to another control; ProgrammaticDeselect: code ended it.
    enum class EndEditReason { Submit, Done, Next, Cancel, Deselect, ProgrammaticDeselect };

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    void Clear() { SetText(""); }
    // Maximum characters (code points); 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    LineType GetLineType() const { return _lineType; }
    void SetLineType(LineType type) { _lineType = type; }
    bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool value) { _readOnly = value; }
    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    bool AlwaysEndEditOnDeselect() const { return _alwaysEndOnDeselect; }
    void SetAlwaysEndEditOnDeselect(bool value) { _alwaysEndOnDeselect = value; }
    bool RestoreOriginalTextOnCancel() const { return _restoreOnCancel; }
    void SetRestoreOriginalTextOnCancel(bool value) { _restoreOnCancel = value; }
    // The field that Next moves to.
    InputField* NextInputField() const { return _next.Get(); }
    void SetNextInputField(InputField* field) { _next = field; }

    bool IsFocused() const { return _editing; }
    // True while some field is being edited, and in the frame a key ended an edit: code that
    // polls keys for shortcuts (Escape for back, letters) leaves them alone then.
    static bool TakesKeys();
    void ActivateInputField();
    // Ends editing at once (leaves edit mode and hides the keyboard).
    void DeactivateInputField(EndEditReason reason = EndEditReason::ProgrammaticDeselect);
    // Typing while editing (what the keyboard feeds each frame).
    void AppendText(const std::string& utf8);
    void Backspace();
    // What the text component shows: the text, or a dot per character for passwords.
    std::string DisplayText() const;
    // The caret: a thin bar of the text's colour at the end of the text (where typing goes),
    // a child of the text component named "Caret", shown while the field is focused. It blinks
    // on the frame loop's unscaled time, and shows at once after each change of the text.
    static constexpr float CaretBlinkSeconds = 0.5f; // shown, then hidden, for this long each
    Image* Caret() const { return _caret.Get(); }
    bool CaretShown() const;

    UIEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UIEvent<>& OnBeginEdit() { return _onBeginEdit; }
    UIEvent<const std::string&, EndEditReason>& OnEndEdit() { return _onEndEdit; }
    UIEvent<const std::string&>& OnSubmitText() { return _onSubmit; }

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    template <class V>
    void Fields(V& v)
    {
        Selectable::Fields(v);
        v("_text", _text)("_characterLimit", _characterLimit)("_contentType", _contentType)("_lineType", _lineType)(
            "_readOnly", _readOnly)("_textComponent", _textComponent)("_placeholder", _placeholder)(
            "_alwaysEndOnDeselect", _alwaysEndOnDeselect)("_restoreOnCancel", _restoreOnCancel);
    }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    std::u32string Filter(const std::u32string& input) const;
    bool Accepts(char32_t c, const std::u32string& current) const;
    void UpdateLabel();
    void EndEdit(EndEditReason reason);
    // A key ended the edit: the rest of this frame's keys are still the field's.
    void EndEditByKey(EndEditReason reason);
    void ReadKeys();
    void UpdateCaret();
    void HideCaret();

    std::string _text;
    std::string _original;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    LineType _lineType = LineType::SingleLine;
    bool _readOnly = false;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    bool _alwaysEndOnDeselect = false;
    bool _restoreOnCancel = false;
    Ref<InputField> _next;
    bool _editing = false;
    int _editStartFrame = -1;
    Ref<Image> _caret;
    float _caretClock = 0; // seconds since the caret last came on
    UIEvent<const std::string&> _onValueChanged;
    UIEvent<> _onBeginEdit;
    UIEvent<const std::string&, EndEditReason> _onEndEdit;
    UIEvent<const std::string&> _onSubmit;
};

} // namespace engine
