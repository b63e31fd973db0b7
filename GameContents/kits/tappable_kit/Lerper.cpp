/*
 * Moves a position or a size to its target over a number of seconds, one step a frame. Both public
 * movers wrap their raw pointer in a Ref and hand one shared loop a setter, so they keep the same
 * timing and the same end.
 */
#include "GameContents/kits/tappable_kit/Lerper.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace GameContents::TappableKit {

// A t of 0.25 gives 0.0625 * 2.5 = 0.15625. The clamp acts on the result, not on t.
float Lerper::SmoothStep(float t) { return std::clamp(t * t * (3 - 2 * t), 0.0f, 1.0f); }

namespace {
// The one smooth-step loop of the movers: `set` takes each frame's value, `to` stands at the end;
// a target destroyed meanwhile ends it.
template <class T, class V, class Set>
engine::Routine LerperSmoothly(engine::Ref<T> target, V start, V to, float duration, Set set)
{
    float elapsed = 0;
    // A duration of zero or less skips the loop, so nothing is divided by it and the target value
    // is set at once.
    while (elapsed < duration) {
        if (!target) co_return;
        const float s = Lerper::SmoothStep(elapsed / duration);
        set(*target, start + (to - start) * s);
        elapsed += engine::Time::DeltaTime();
        co_yield nullptr;
    }
    if (target) set(*target, to);
}
} // namespace

engine::Routine Lerper::LerpPos(engine::Transform* transform, engine::Vector2 target, float duration)
{
    engine::Ref<engine::Transform> moved(transform);
    if (!moved) co_return;
    auto moving = LerperSmoothly(moved, moved->Position(), engine::Vector3{target.x, target.y, 0}, duration,
                                 [](engine::Transform& t, engine::Vector3 p) { t.SetPosition(p); });
    co_await std::move(moving);
}

engine::Routine Lerper::LerpSize(engine::RectTransform* element, engine::Vector2 target, float duration)
{
    engine::Ref<engine::RectTransform> sized(element);
    if (!sized) co_return;
    auto resizing = LerperSmoothly(sized, sized->SizeDelta(), target, duration,
                                   [](engine::RectTransform& r, engine::Vector2 size) { r.SetSizeDelta(size); });
    co_await std::move(resizing);
}

} // namespace GameContents::TappableKit
