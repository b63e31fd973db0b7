/*
 * Shows a spinning circle over an image and fades both out again. Show restores the alpha,
 * activates the object, restarts the spin and starts a timer routine that ends in Hide; Hide stops
 * the spin, fades and finally deactivates the object.
 */
#include "apptoolkit/uikit/widgets/Preloader.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

namespace {
void SetAlpha(engine::Image* image, float alpha)
{
    if (image) image->SetColor(image->Color().WithAlpha(alpha));
}
} // namespace

void Preloader::Show()
{
    engine::Image* circleImage = _circle ? _circle->GetComponent<engine::Image>() : nullptr;
    // An earlier Hide leaves both images at alpha 0, so they are made opaque again.
    SetAlpha(circleImage, 1);
    SetAlpha(GetComponent<engine::Image>(), 1);
    GetSceneObject()->SetActive(true);
    if (_circle) {
        // A repeated Show would otherwise add a second endless spin to the first.
        engine::Tweens::KillTarget(_circle.Get());
        // _speed is the seconds per full turn, so 0.5 gives two turns a second.
        engine::DOLocalRotate(_circle.Get(), {0, 0, -360}, _speed, engine::RotateMode::FastBeyond360)
            .SetRelative(true)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    StartRoutine(HideLater());
}

engine::Routine Preloader::HideLater()
{
    co_await engine::WaitForSeconds{AutoHideSeconds};
    Hide();
}

void Preloader::Hide()
{
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    engine::Ref<Preloader> self(this);
    if (auto* circleImage = _circle ? _circle->GetComponent<engine::Image>() : nullptr)
        engine::DOFade(circleImage, 0.0f, 0.3f).SetEase(engine::Ease::InSine);
    if (_circle) engine::Tweens::KillTarget(_circle.Get());
    auto done = [self] {
        if (self) self->GetSceneObject()->SetActive(false);
    };
    // Without an own image to fade, a delay of the same 0.3 s deactivates the object.
    if (auto* image = GetComponent<engine::Image>()) engine::DOFade(image, 0.0f, 0.3f).SetEase(engine::Ease::InSine).OnComplete(done);
    else engine::Tweens::DelayedCall(0.3f, done, false);
}

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
