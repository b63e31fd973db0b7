/*
 * Scales one child up from zero on the way in and back down on the way out, and calls the base's
 * End methods when the tween completes. Without that child both directions end at once.
 */
#include "shell/screens/Popup.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Velmora::ScreenMgr {

engine::Transform* Popup::Body() const
{
    auto* t = GetTransform();
    // Index 1 is the second child, so a popup with one child or none has no body.
    return t->ChildCount() > 1 ? t->GetChild(1) : nullptr;
}

void Popup::OnShow()
{
    // The base calls this after OnAnimationIn, so the text is set once the scaling has been
    // started.
    if (auto* label = textMessage.Get()) label->SetText(Message);
}

void Popup::OnAnimationIn()
{
    auto* body = Body();
    if (!body) {
        OnAnimationInEnd();
        return;
    }
    engine::Ref<Popup> self(this);
    body->SetLocalScale(engine::Vector3::Zero());
    engine::DOScale(body, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (self) self->OnAnimationInEnd();
    });
}

void Popup::OnAnimationOut()
{
    auto* body = Body();
    if (!body) {
        OnAnimationOutEnd();
        return;
    }
    engine::Ref<Popup> self(this);
    engine::DOScale(body, 0.0f, 0.3f).SetEase(engine::Ease::OutCubic).OnComplete([self] {
        if (self) self->OnAnimationOutEnd();
    });
}

} // namespace Velmora::ScreenMgr
