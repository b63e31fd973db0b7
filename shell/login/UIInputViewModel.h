/*
 * Declares the view part of a text field: references, colours and sizes set from outside, and the
 * two calls ShowError and ResetState that switch its look. State records which look was asked for
 * last, while the private tween handles carry the running change.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
class Image;
class InputField;
class RectTransform;
class RectangleShape;
class Sprite;
class Text;
} // namespace engine

namespace Velmora::Login {

// One text field with a frame, a normal and an error state and an error line that opens
// under it.
class UIInputViewModel : public engine::Behaviour {
public:
    enum class InputState { Normal = 0, Error = 1 };
    static constexpr float TweenSeconds = 0.3f;

    // May be left empty; Start then looks for the component on the same scene object, as it does
    // for _rectangle.
    engine::Ref<engine::InputField> inputField;
    InputState State = InputState::Normal;
    // Its outline shows the state when _frame is empty.
    engine::Ref<engine::RectangleShape> _rectangle;
    // The error line's red, dark enough for its small letters to read on a light page.
    static constexpr engine::Color32 ErrorColor{200, 16, 36, 255};
    engine::Color32 _colorError = ErrorColor;
    engine::Color32 _colorNormal{56, 56, 56, 255};
    // Equal to _colorNormal by default, so a field marks its editing only if another colour is set
    // here.
    engine::Color32 _editingColor{56, 56, 56, 255};
    engine::Ref<engine::Image> _frame;
    // Either sprite may be null; the frame then keeps the one it has.
    std::shared_ptr<engine::Sprite> _normalFrame;
    std::shared_ptr<engine::Sprite> _errorFrame;
    engine::Ref<engine::CanvasGroup> _errorText;
    engine::Ref<engine::Text> _errorLable;
    engine::Ref<engine::RectTransform> _errorContainer;
    // Height of the open error line; closed it is 0.
    float _errorContainerHeight = 35;

    void ShowError(const std::string& message);
    void ResetState();
    InputState GetState() const { return State; }
    // Null while no field is assigned or found.
    engine::InputField* Field() const { return inputField.Get(); }
    const std::string& Text() const;

    const char* TypeName() const override { return "UIInputViewModel"; }
    // Gives a visitor each configurable member under its own name. The tween handles and _wired
    // belong to one run and are left out.
    template <class V>
    void Fields(V& v)
    {
        v("inputField", inputField)("State", State)("_rectangle", _rectangle)("_colorError", _colorError)(
            "_colorNormal", _colorNormal)("_editingColor", _editingColor)("_frame", _frame)("_normalFrame", _normalFrame)(
            "_errorFrame", _errorFrame)("_errorText", _errorText)("_errorLable", _errorLable)(
            "_errorContainer", _errorContainer)("_errorContainerHeight", _errorContainerHeight);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetState(InputState state);
    void TweenColors(engine::Color target);
    void TweenContainer(float height);
    void OnBeginEdit();
    void OnEndEdit(const std::string& text, int reason);

    // Kept so that a new tween can replace the running one and OnDestroy can stop both.
    engine::Tween _colorTween;
    engine::Tween _containerTween;
    bool _wired = false;
};

} // namespace Velmora::Login
