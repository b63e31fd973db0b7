/*
 * Shows and hides one clothing piece by scaling it, with a fade on the way out, and sets which
 * slots it is given. Show and Hide both begin by stopping what the other left running, so the
 * later call wins. A timed Hide ends in a delayed switch-off, which that stop also cancels.
 */
#include "GameContents/games/dress_up/VashmereCompany_dress_up_e196be0e/Item.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::VashmereCompany_dress_up_e196be0e {

// A wrong item ends with an empty list, even when an earlier call had filled it.
void Item::Setup(const std::vector<engine::Ref<engine::SceneObject>>& slots)
{
    slotObjects.clear();
    if (_isCorrect) slotObjects = slots;
}

void Item::StopTweens()
{
    _disableCotask.Kill();
    _scaleTween.Kill();
    _fadeTween.Kill();
}

void Item::SetImageAlpha(float value)
{
    if (!_image) return;
    auto c = _image->Color();
    c.a = value;
    _image->SetColor(c);
}

void Item::Show(float time)
{
    StopTweens();
    // A finished Hide leaves the alpha at 0, so it has to be restored before the item is seen
    // again.
    SetImageAlpha(1.0f);
    GetSceneObject()->SetActive(true);
    if (time <= 0) {
        GetTransform()->SetLocalScale({1, 1, 1});
        return;
    }
    _scaleTween = engine::DOScale(GetTransform(), engine::Vector3(1, 1, 1), time).SetEase(engine::Ease::OutBack);
}

void Item::Hide(float time)
{
    StopTweens();
    if (time <= 0) {
        GetTransform()->SetLocalScale({0, 0, 0});
        GetSceneObject()->SetActive(false);
        SetImageAlpha(0.0f);
        return;
    }
    if (_image) _fadeTween = engine::DOFade(_image, 0.0f, time).SetEase(engine::Ease::OutQuad);
    _scaleTween = engine::DOScale(GetTransform(), engine::Vector3(0, 0, 0), time);
    DisableDelayed(time);
}

void Item::DisableDelayed(float delay)
{
    // A delayed call of the tweens, not a routine of the item: a routine that switches its own
    // object off is stopped under its own feet.
    engine::Ref<engine::SceneObject> self(GetSceneObject());
    _disableCotask = engine::Tweens::DelayedCall(
        delay,
        [self] {
            if (self) self->SetActive(false);
        },
        false);
}

} // namespace GameContents::VashmereCompany_dress_up_e196be0e
