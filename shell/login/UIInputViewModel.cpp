/*
 * Drives the look of one input field by tweens: the colour of its frame or outline, the frame
 * sprite, and the text, opacity and height of its error line. ShowError and ResetState both go
 * through SetState, which stores the state and starts the colour tween, and then change the
 * message and the container height. Beginning or ending an edit recolours the frame but leaves
 * State alone. The colour and height tweens sit in member handles, killed before a new one starts
 * so that two tweens don't write the same value. The tween callbacks outlive the call that made
 * them, so they hold Ref handles and check them on every step.
 */
#include "shell/login/UIInputViewModel.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/Text.h"

namespace Velmora::Login {

namespace {
// Text() returns a reference, so its no-field case needs a string that outlives the call; a
// temporary would dangle.
const std::string kNoText;
}

const std::string& UIInputViewModel::Text() const
{
    auto* field = inputField.Get();
    return field ? field->GetText() : kNoText;
}

void UIInputViewModel::Awake()
{
    // The error line starts closed, at its full width.
    if (auto* container = _errorContainer.Get()) container->SetSizeDelta({container->SizeDelta().x, 0});
}

void UIInputViewModel::Start()
{
    // A reference already set wins; the lookup on the own scene object fills in an empty one.
    if (!inputField) inputField = GetSceneObject()->GetComponent<engine::InputField>();
    if (!_rectangle) _rectangle = GetSceneObject()->GetComponent<engine::RectangleShape>();
    // _wired keeps a second Start from adding the listeners twice, and it stays false while no
    // field is found.
    if (auto* field = inputField.Get(); field && !_wired) {
        field->OnBeginEdit().AddListener(this, &UIInputViewModel::OnBeginEdit);
        // The lambda turns the reason into an int because the header only forward declares
        // InputField and so can't name its nested enum.
        field->OnEndEdit().AddListener([this](const std::string& text, engine::InputField::EndEditReason reason) {
            OnEndEdit(text, int(reason));
        });
        _wired = true;
    }
    if (auto* frame = _frame.Get()) frame->SetColor(_colorNormal);
}

void UIInputViewModel::OnDestroy()
{
    _colorTween.Kill();
    _containerTween.Kill();
}

// Neither edit handler touches State or the sprite. With the default colours both targets are the
// same grey, so an edit shows a change of colour only when the frame was in another one, such as
// the error red.
void UIInputViewModel::OnBeginEdit() { TweenColors(_editingColor); }
void UIInputViewModel::OnEndEdit(const std::string&, int) { TweenColors(_colorNormal); }

// Recolours the image frame, with the error label following the same colour step by step. Without
// a frame it does nothing, so a field drawn by _rectangle isn't recoloured by an edit.
void UIInputViewModel::TweenColors(engine::Color target)
{
    auto* frame = _frame.Get();
    if (!frame) return;
    _colorTween.Kill();
    engine::Ref<engine::Image> image(frame);
    engine::Ref<engine::Text> label = _errorLable;
    _colorTween = engine::Tweens::To([image] { return image ? image->Color() : engine::Color(); },
                                     [image, label](engine::Color c) {
                                         if (auto* i = image.Get()) i->SetColor(c);
                                         if (auto* l = label.Get()) l->SetColor(c);
                                     },
                                     target, TweenSeconds)
                      .SetTarget(frame);
}

// A frame takes precedence over a rectangle: with both set, only the frame changes. The state is
// stored even when neither is there.
void UIInputViewModel::SetState(InputState state)
{
    State = state;
    const engine::Color target = state == InputState::Error ? engine::Color(_colorError) : engine::Color(_colorNormal);
    if (auto* frame = _frame.Get()) {
        auto sprite = state == InputState::Error ? _errorFrame : _normalFrame;
        // A missing sprite leaves the present one in place, so a field may mark its error by
        // colour alone.
        if (sprite) frame->SetSprite(sprite);
        TweenColors(target);
        return;
    }
    if (auto* rectangle = _rectangle.Get()) {
        _colorTween.Kill();
        engine::Ref<engine::RectangleShape> shape(rectangle);
        _colorTween = engine::Tweens::To([shape] { return shape ? shape->OutlineColor() : engine::Color(); },
                                         [shape](engine::Color c) {
                                             if (auto* s = shape.Get()) {
                                                 s->SetOutlineColor(c);
                                                 s->Redraw();
                                             }
                                         },
                                         target, TweenSeconds)
                          .SetTarget(rectangle);
    }
}

// Moves the container's height and reads the width anew on each step, so a width changed by the
// layout during the tween is kept.
void UIInputViewModel::TweenContainer(float height)
{
    auto* container = _errorContainer.Get();
    if (!container) return;
    _containerTween.Kill();
    engine::Ref<engine::RectTransform> rect(container);
    _containerTween = engine::Tweens::To([rect] { return rect ? rect->SizeDelta().y : 0.0f; },
                                         [rect](float h) {
                                             if (auto* r = rect.Get()) r->SetSizeDelta({r->SizeDelta().x, h});
                                         },
                                         height, TweenSeconds)
                          .SetTarget(container);
}

void UIInputViewModel::ShowError(const std::string& message)
{
    SetState(InputState::Error);
    if (auto* label = _errorLable.Get()) label->SetText(message);
    if (auto* group = _errorText.Get()) {
        engine::Ref<engine::CanvasGroup> g(group);
        // This fade isn't held in a member, so OnDestroy doesn't kill it; the Ref checks in its
        // callbacks cover a group that goes away meanwhile.
        engine::Tweens::To([g] { return g ? g->Alpha() : 0.0f; },
                           [g](float a) {
                               if (auto* c = g.Get()) c->SetAlpha(a);
                           },
                           1.0f, TweenSeconds)
            .SetTarget(group);
    }
    TweenContainer(_errorContainerHeight);
}

// The text goes at once while the container takes TweenSeconds to close. The group's alpha is left
// as it is, since an empty text in a container of height 0 needs no fade.
void UIInputViewModel::ResetState()
{
    SetState(InputState::Normal);
    if (auto* label = _errorLable.Get()) label->SetText("");
    TweenContainer(0);
}

} // namespace Velmora::Login
