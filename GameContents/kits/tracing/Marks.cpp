/*
 * Animates the marks by scaling their views: growing in, shrinking away and a pop on a tap. The
 * tweens end by calling StopAct() or Withdraw(), so the state change waits for the motion. Without
 * a view transform no tween is made.
 */
#include "GameContents/kits/tracing/Marks.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace GameContents::Tracing {

void Mark::Appear(engine::Vector3 position, float duration)
{
    Deploy(position.x, position.y);
    auto* t = ViewTransform();
    if (!t) return;
    _isActing = true;
    // A mark still at full size from an earlier showing would otherwise have nothing to grow from.
    t->SetLocalScale({0, 0, 0});
    engine::DOScale(t, engine::Vector3{1, 1, 0}, duration).SetEase(engine::Ease::OutBack).OnComplete([this] { StopAct(); });
}

void Mark::Disappear(float duration)
{
    auto* t = ViewTransform();
    if (!t) return;
    engine::DOScale(t, engine::Vector3{0, 0, 0}, duration).SetEase(engine::Ease::InBack).OnComplete([this] { Withdraw(); });
}

void DropMark::TapHandler()
{
    if (_tapSound) engine::SoundManager::PlaySound(_tapSound);
    // A tap during the 0.2 s pop ends the running one, so two sequences never pull at the scale
    // together.
    if (_sequence.IsActive()) _sequence.Kill(true);
    auto* t = ViewTransform();
    if (!t) return;
    _sequence = engine::Sequence::Create();
    _sequence.Append(engine::DOScale(t, engine::Vector3{1.05f, 1.05f, 0}, 0.1f).SetEase(engine::Ease::OutBack))
        .Append(engine::DOScale(t, engine::Vector3{1, 1, 0}, 0.1f).SetEase(engine::Ease::OutBack));
    _sequence.SetLink(View());
}

void DropMark::Dye(engine::Color fill, engine::Color rim)
{
    auto* t = ViewTransform();
    if (!t) return;
    // Alpha is set to 1 whatever the given colour holds; a missing child or one without an image
    // is passed over.
    auto tint = [t](int i, engine::Color c) {
        if (i >= t->ChildCount()) return;
        if (auto* image = t->GetChild(i)->GetSceneObject()->GetComponent<engine::Image>()) image->SetColor({c.r, c.g, c.b, 1});
    };
    tint(0, fill);
    tint(1, rim);
}

void DropMark::Destroy()
{
    if (_sequence.IsActive()) _sequence.Kill();
    Mark::Destroy();
}

} // namespace GameContents::Tracing
