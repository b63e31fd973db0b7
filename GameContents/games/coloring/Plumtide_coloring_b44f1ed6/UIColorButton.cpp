/*
 * Runs one colour button of the strip, from its look and click event to its sounds, wrong-tap
 * shake and closing fade. Start wires the engine button to onClick and parks the image container,
 * which Show later slides in. SetData copies a colour's data and paints the images with it. Select
 * and UnSelect switch the frame, and End fades the button over to its end look. The images may be
 * absent, and each use checks for that.
 */
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/UIColorButton.h"

#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace GameContents::Plumtide_coloring_b44f1ed6 {

using GameControllerKit::AudioClipExtensions;

void UIColorButton::Start()
{
    if (!onClick) onClick = std::make_shared<UIColorButtonEvent>();
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<UIColorButton> self = this;
        // The listener holds a Ref rather than a bare this, and tests it, so a click that arrives
        // after the button is gone does nothing.
        button->OnClick().AddListener([self] {
            if (self && self->onClick) self->onClick->Invoke(self.Get());
        });
    }
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (rect) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {0, 0}, nullptr, _bottomLeftCoord);
    if (auto* container = animationContainer.Get()) {
        // The images wait below the screen until the strip shows them.
        container->SetPosition({container->Position().x, _bottomLeftCoord.y, 0});
    }
}

void UIColorButton::SetData(const ColorDataDataAsset& data)
{
    colorData = data;
    if (auto* image = hintImage.Get()) {
        image->SetSprite(data.hintButton);
        // A colour without a hint sprite leaves the hint object's active state and size as they
        // were.
        if (data.hintButton) {
            image->GetSceneObject()->SetActive(true);
            image->SetNativeSize();
        }
    }
    if (colorImage) colorImage->SetColor(data.color);
    if (colorEnd) colorEnd->SetColor(data.color);
    if (colorOutline) colorOutline->SetColor(data.outline);
}

void UIColorButton::Show(float delay)
{
    if (auto* container = animationContainer.Get()) engine::DOAnchorPosY(container, 0.5f, 1).SetDelay(delay);
}

void UIColorButton::Select()
{
    if (selected) selected->GetSceneObject()->SetActive(true);
    ActivateSelectSound();
}

void UIColorButton::UnSelect()
{
    if (selected) selected->GetSceneObject()->SetActive(false);
}

void UIColorButton::ActivateSelectSound()
{
    if (hasItemActionSounds) AudioClipExtensions::PlaySoundIfNotPlaying(itemActionSounds.select, 1, false);
}

void UIColorButton::ActivateFillSound()
{
    if (hasItemActionSounds) AudioClipExtensions::PlaySoundIfNotPlaying(itemActionSounds.fill, 1, false);
}

void UIColorButton::ActivateWrongSound()
{
    if (hasItemActionSounds) AudioClipExtensions::PlaySound(itemActionSounds.wrong, 1, false);
}

void UIColorButton::ExecuteWrongActionAnimation()
{
    // A shake in progress swallows further calls, so neither the sound nor the counter repeats. If
    // the flag was set before a first sequence existed, no completion callback would clear it, so
    // this call clears it and the next one shakes.
    if (_isWrong) {
        if (!_sequenceMade) _isWrong = false;
        return;
    }
    _isWrong = true;
    ++_wrongShakes;
    ActivateWrongSound();
    auto* t = GetTransform();
    const float half = shakeAnimDuration / 2;
    sequence = engine::Sequence::Create();
    sequence.SetLink(GetSceneObject());
    // Half a swing out, a full swing across and half a swing back: with the default 0.25 s and
    // -7.5 degrees that is 0.125 s to -7.5, 0.25 s to 7.5 and 0.125 s to 0, half a second in
    // total.
    sequence.Append(engine::DORotate(t, shakeRotateOffset, half).SetEase(engine::Ease::InOutFlash))
        .Append(engine::DORotate(t, shakeRotateOffset * -1.0f, shakeAnimDuration).SetEase(engine::Ease::InOutFlash))
        .Append(engine::DORotate(t, {0, 0, 0}, half).SetEase(engine::Ease::InOutFlash))
        .OnComplete([this] { _isWrong = false; });
    _sequenceMade = true;
}

void UIColorButton::End()
{
    auto fadeOut = [](const engine::Ref<engine::Image>& image) {
        if (!image) return;
        // The callback runs a second later, so it keeps its own Ref and checks it again before
        // hiding the object.
        engine::Ref<engine::Image> fading = image;
        engine::DOFade(image.Get(), 0.0f, 1).OnComplete([fading] {
            if (fading) fading->GetSceneObject()->SetActive(false);
        });
    };
    fadeOut(selected);
    fadeOut(colorImage);
    fadeOut(colorOutline);
    fadeOut(hintImage);
    if (auto* end = colorEnd.Get()) {
        end->GetSceneObject()->SetActive(true);
        // The alpha to end on is read before the image is made opaque; read afterwards it would be
        // 1 and the fade would go nowhere.
        const float target = end->Color().a;
        auto c = end->Color();
        c.a = 1;
        end->SetColor(c);
        engine::DOFade(end, target, 1);
    }
}

} // namespace GameContents::Plumtide_coloring_b44f1ed6
