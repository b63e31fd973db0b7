#include "GameContents/kits/tappable_kit/Lerper.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace GameContents::TappableKit {

float Lerper::SmoothStep(float t) { return std::clamp(t * t * (3 - 2 * t), 0.0f, 1.0f); }

engine::Routine Lerper::LerpPos(engine::Transform* transform, engine::Vector2 target, float duration)
{
    engine::Ref<engine::Transform> moved(transform);
    if (!moved) co_return;
    const engine::Vector3 start = moved->Position();
    const engine::Vector3 to{target.x, target.y, 0};
    float elapsed = 0;
    while (elapsed < duration) {
        if (!moved) co_return;
        const float s = SmoothStep(elapsed / duration);
        moved->SetPosition(start + (to - start) * s);
        elapsed += engine::Time::DeltaTime();
        co_yield nullptr;
    }
    if (moved) moved->SetPosition(to);
}

engine::Routine Lerper::LerpSize(engine::RectTransform* element, engine::Vector2 target, float duration)
{
    engine::Ref<engine::RectTransform> sized(element);
    if (!sized) co_return;
    const engine::Vector2 start = sized->SizeDelta();
    float elapsed = 0;
    while (elapsed < duration) {
        if (!sized) co_return;
        const float s = SmoothStep(elapsed / duration);
        sized->SetSizeDelta(start + (target - start) * s);
        elapsed += engine::Time::DeltaTime();
        co_yield nullptr;
    }
    if (sized) sized->SetSizeDelta(target);
}

} // namespace GameContents::TappableKit
