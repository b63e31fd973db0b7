/*
 * Narrows the base class's takeover rule: it runs only when a touch has begun this frame outside
 * the listed colliders, so in other frames the recorded finger stays as it was.
 */
#include "apptoolkit/input/RecentTouchWithExceptions.h"

#include "engine/input/ScreenProjection.h"
#include "engine/physics/Collider2D.h"

namespace PelloMi {

bool RecentTouchWithExceptions::IsTouchOnException(const engine::Touch& touch) const
{
    // UpdateExceptionList accepts a null list, which means no exceptions.
    if (!_exceptionColliders) return false;
    engine::Vector3 world;
    engine::ScreenProjection::ScreenToWorld(nullptr, {touch.position.x, touch.position.y, 0}, world);
    for (const auto& collider : *_exceptionColliders)
        if (collider && collider->OverlapPoint({world.x, world.y})) return true;
    return false;
}

void RecentTouchWithExceptions::ProcessTouches()
{
    const int count = TouchCount();
    for (int i = 0; i < count; ++i) {
        engine::Touch touch = GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began && !IsTouchOnException(touch)) RecentTouchOnlyInput::ProcessTouches();
    }
}

} // namespace PelloMi
