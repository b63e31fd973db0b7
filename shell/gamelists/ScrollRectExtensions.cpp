/*
 * Works out the normalized scroll position that brings a child's middle to the middle of the
 * scroll view, then applies it at once or through a tween. Both ways of scrolling go through
 * CenteredPosition, which measures the child in the view's local space and turns the offset into a
 * fraction of the scrollable length. When it finds no position, the view is left where it is.
 */
#include "shell/gamelists/ScrollRectExtensions.h"

#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Velmora {

namespace {

// Picks a component by number, so that one distance formula serves every axis.
float ScrollBoxComponent(engine::Vector3 v, int axis)
{
    switch (axis) {
    case 0: return v.x;
    case 1: return v.y;
    case 2: return v.z;
    default: throw std::out_of_range("Invalid Vector3 index!");
    }
}

const engine::RectTransform* ScrollViewOf(const engine::ScrollRect* scrollRect)
{
    // Without a viewport the scroll rect's own transform acts as the view; the cast relies on that
    // transform being a RectTransform.
    if (auto* viewport = scrollRect->Viewport()) return viewport;
    return static_cast<const engine::RectTransform*>(scrollRect->GetTransform());
}

} // namespace

ScrollRectExtensions::Box ScrollRectExtensions::TransformBoundsTo(const engine::RectTransform* source,
                                                                  const engine::Transform* target)
{
    // A missing source or target gives a default box instead of an error.
    if (!source || !target) return {};
    source->GetWorldCorners(corners.data());
    const engine::Matrix4x4 toLocal = target->WorldToLocalMatrix();
    // The extremes start reversed, so the first corner replaces both. All four corners are needed
    // because a rotated or scaled source may have any of them outermost.
    engine::Vector3 min(3.4028235e38f, 3.4028235e38f, 3.4028235e38f);
    engine::Vector3 max(-3.4028235e38f, -3.4028235e38f, -3.4028235e38f);
    for (const auto& corner : corners) {
        engine::Vector3 p = toLocal.MultiplyPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    return {(min + max) * 0.5f, max - min};
}

float ScrollRectExtensions::NormalizeScrollDistance(const engine::ScrollRect* scrollRect, int axis, float distance)
{
    const engine::RectTransform* view = ScrollViewOf(scrollRect);
    engine::Rect rect = view->GetRect();
    engine::Vector3 viewSize(rect.width, rect.height, 0);
    Box content = scrollRect->Content() ? TransformBoundsTo(scrollRect->Content(), view) : Box{};
    // A content 3000 long in a view of 1000 leaves 2000 to scroll, so a distance of 500 gives
    // 0.25. Equal lengths divide by zero, and the result is the non-finite value that
    // CenteredPosition turns down.
    return distance / (ScrollBoxComponent(content.size, axis) - ScrollBoxComponent(viewSize, axis));
}

bool ScrollRectExtensions::CenteredPosition(const engine::ScrollRect* scrollRect, const engine::RectTransform* target,
                                            Axis axis, float& position)
{
    if (!scrollRect || !target) return false;
    const engine::RectTransform* view = ScrollViewOf(scrollRect);
    Box box = TransformBoundsTo(target, view);
    engine::Vector2 viewCenter = view->GetRect().Center();
    const bool vertical = axis == Axis::Vertical;
    // The offset runs from the target to the view's centre, so a target with a smaller y than the
    // centre gives a positive d and lowers the position: 0.8 with d 0.25 becomes 0.55.
    float d = vertical ? NormalizeScrollDistance(scrollRect, 1, viewCenter.y - box.center.y)
                       : NormalizeScrollDistance(scrollRect, 0, viewCenter.x - box.center.x);
    // Content no larger than the view: nothing can scroll.
    if (!std::isfinite(d)) return false;
    float current = vertical ? scrollRect->VerticalNormalizedPosition() : scrollRect->HorizontalNormalizedPosition();
    // A target near an end cannot reach the middle, so scrolling stops at that end: 0.1 - 0.25
    // becomes 0.
    position = std::clamp(current - d, 0.0f, 1.0f);
    return true;
}

void ScrollRectExtensions::ScrollToCenter(engine::ScrollRect* scrollRect, const engine::RectTransform* target, Axis axis)
{
    float position = 0;
    if (!CenteredPosition(scrollRect, target, axis, position)) return;
    if (axis == Axis::Vertical) scrollRect->SetVerticalNormalizedPosition(position);
    else scrollRect->SetHorizontalNormalizedPosition(position);
}

void ScrollRectExtensions::ScrollToCenterAnimation(engine::ScrollRect* scrollRect, const engine::RectTransform* target,
                                                   Axis axis, float duration, engine::Ease ease,
                                                   std::function<void()> onComplete)
{
    float position = 0;
    if (!CenteredPosition(scrollRect, target, axis, position)) {
        // With nothing to animate the callback runs right here, before the method returns, so a
        // caller waiting for it still goes on.
        if (onComplete) onComplete();
        return;
    }
    engine::Tween tween = axis == Axis::Vertical ? engine::DOVerticalNormalizedPos(scrollRect, position, duration)
                                                 : engine::DOHorizontalNormalizedPos(scrollRect, position, duration);
    tween.SetEase(ease);
    if (onComplete) tween.OnComplete(std::move(onComplete));
}

} // namespace Velmora
