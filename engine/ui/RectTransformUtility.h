#pragma once
#include "engine/core/Vector.h"

namespace engine {

class Component;
class RectTransform;

// Screen points against rect transforms. `camera` is the canvas's event camera: null for an
// overlay canvas, where world units are screen pixels.
class RectTransformUtility {
public:
    // The point where the ray through the screen point meets the rectangle's plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Component* camera,
                                                   Vector3& worldPoint);
    // The same point in the rectangle's local space (the pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Component* camera,
                                                   Vector2& localPoint);
    // `padding` widens (negative) or narrows the rectangle: left, bottom, right, top.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Component* camera = nullptr,
                                             Vector4 padding = {});
    static Vector2 WorldToScreenPoint(const Component* camera, Vector3 worldPoint);
    // Screen-space centre of a rectangle.
    static Vector2 ScreenCenter(const RectTransform* rect, const Component* camera);
};

} // namespace engine
