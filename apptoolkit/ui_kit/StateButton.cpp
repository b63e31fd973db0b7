/*
 * Flips a pressed flag and lets the virtual ChangeView swap the look, so each call undoes the one
 * before.
 */
#include "apptoolkit/ui_kit/StateButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <utility>

namespace PelloMi::UIKit {

void StateButton::Awake()
{
    engine::Button::Awake();
    // The fields start out describing the normal look, so a button stored as pressed needs one
    // swap here to match its flag.
    if (_isPressed) ChangeView();
}

void StateButton::ChangeView()
{
    auto* image = GetImage();
    if (!image) image = GetComponent<engine::Image>();
    if (!image) return;
    if (_stateImage) {
        auto shown = image->GetSprite();
        image->SetSprite(std::exchange(_stateImage, std::move(shown)));
    } else {
        const engine::Color shown = image->Color();
        image->SetColor(_stateColor);
        _stateColor = shown;
    }
}

void StateButton::ChangeState()
{
    _isPressed = !_isPressed;
    ChangeView();
}

void StateButton::ResetState()
{
    if (_isPressed) ChangeState();
}

void FlipStateButton::ChangeView()
{
    auto* transform = GetTransform();
    auto scale = transform->LocalScale();
    // A y scale of 1 becomes -1 and then 1 again, so two changes restore it.
    scale.y = -scale.y;
    transform->SetLocalScale(scale);
}

} // namespace PelloMi::UIKit
