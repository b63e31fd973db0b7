/*
 * Plays both animations as scale tweens on the screen's own transform and reports each end to the
 * base class from the tween's completion.
 */
#include "shell/screens/SimpleTweenScreen.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Velmora::ScreenMgr {

void SimpleTweenScreen::OnAnimationIn()
{
    auto* t = GetTransform();
    // Stops a tween still running the other way, which would otherwise fight over the same scale.
    engine::Tweens::KillTarget(t);
    if (!_hasRestScale) {
        _restScale = t->LocalScale();
        _hasRestScale = true;
    }
    engine::Ref<SimpleTweenScreen> self(this);
    t->SetLocalScale(engine::Vector3::One());
    engine::DOScale(t, _restScale, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        // The screen may be destroyed before the tween completes.
        if (self) self->OnAnimationInEnd();
    });
}

void SimpleTweenScreen::OnAnimationOut()
{
    auto* t = GetTransform();
    engine::Tweens::KillTarget(t);
    engine::Ref<SimpleTweenScreen> self(this);
    engine::DOScale(t, 0.0f, 0.3f).SetEase(engine::Ease::OutCubic).OnComplete([self] {
        if (self) self->OnAnimationOutEnd();
    });
}

} // namespace Velmora::ScreenMgr
