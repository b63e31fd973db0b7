#pragma once
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"

#include <array>
#include <functional>

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
} // namespace engine

namespace Velmora {

// Brings a child of a scroll view to the middle of the view. Frame thread only: the corner
// buffer is shared by every call.
class ScrollRectExtensions {
public:
    enum class Axis { Horizontal, Vertical };

    // An axis-aligned box (centre and size) in the space of `target`.
    struct Box {
        engine::Vector3 center;
        engine::Vector3 size;
    };

    static Box TransformBoundsTo(const engine::RectTransform* source, const engine::Transform* target);
    // `distance` as a fraction of the content's scrollable length on the axis (0 x, 1 y, 2 z);
    // throws std::out_of_range "Invalid Vector3 index!" for any other axis.
    static float NormalizeScrollDistance(const engine::ScrollRect* scrollRect, int axis, float distance);
    // Centres `target` along the axis; a view that cannot scroll (the content no larger than the
    // view) keeps its position.
    static void ScrollToCenter(engine::ScrollRect* scrollRect, const engine::RectTransform* target, Axis axis);
    static void ScrollToCenterAnimation(engine::ScrollRect* scrollRect, const engine::RectTransform* target, Axis axis,
                                        float duration, engine::Ease ease, std::function<void()> onComplete = nullptr);
    // The clamped normalized position on the axis that centres `target`; false when none is finite.
    static bool CenteredPosition(const engine::ScrollRect* scrollRect, const engine::RectTransform* target, Axis axis,
                                 float& position);

private:
    static inline std::array<engine::Vector3, 4> corners{};
};

} // namespace Velmora
