/*
 * Aims the idle hint at the spawner, restarts its countdown on a touch and shortens the life span
 * of new objects as time passes. The hint cursor is optional throughout.
 */
#include "GameContents/kits/tappable_kit/TappableFactory.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace GameContents::TappableKit {

void TappableFactory::OnPointerDown(engine::PointerEventData&) { ResetCursor(); }

void TappableFactory::ResetCursor()
{
    if (auto* hint = cursor.Get()) hint->Reset();
}

engine::Routine TappableFactory::Spawn()
{
    if (auto* hint = cursor.Get()) {
        hint->SetCurrentHint(GetTransform()->Position());
        hint->Enable(true);
    }
    if (!rect) rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    co_yield nullptr;
}

engine::Vector2 TappableFactory::AreaSize() const
{
    auto* area = rect.Get();
    if (!area) area = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!area) return {0, 0};
    const auto r = area->GetRect();
    return {r.width, r.height};
}

void TappableFactory::Update()
{
    // In single precision the value after 15 steps is a little above 1.5, so it stops at 1.4.
    if (!spawn || !(tappableLifetime > kRampFloor)) return;
    timer -= engine::Time::DeltaTime();
    if (timer < 0) {
        // Refilled rather than added to, so the overshoot of a long frame is dropped and one frame
        // takes off at most one step.
        timer = kRampEvery;
        tappableLifetime -= kRampStep;
    }
}

} // namespace GameContents::TappableKit
