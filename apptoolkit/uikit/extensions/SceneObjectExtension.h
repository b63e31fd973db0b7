/*
 * Declares a stateless set of static helpers that act on the scene object passed in. The object
 * comes first in each call that takes one, and the recursive flag defaults to false, so a plain
 * call affects only the object's own component. Combined calls cover several component types,
 * while the narrower ones let a caller change a single type.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <string>

namespace engine {
// Forward declarations are enough because the engine classes appear here only as pointers; colours
// and vectors are passed by value and need their headers.
class SceneObject;
class SpriteRenderer;
} // namespace engine

namespace PelloMi {

// Colour, opacity, sorting, scale, rotation, size and position setters for scene objects. With
// `recursively`, an operation also covers every active descendant. Setters that need a
// component do nothing without one.
class SceneObjectExtension {
public:
    static void SetColor(engine::SceneObject* obj, engine::Color color, bool recursively = false);
    static void SetImageColor(engine::SceneObject* obj, engine::Color color, bool recursively = false);
    static void SetSpriteRendererColor(engine::SceneObject* obj, engine::Color color, bool recursively = false);
    static void SetSkeletonGraphicColor(engine::SceneObject* obj, engine::Color color, bool recursively = false);

    static void SetOpacity(engine::SceneObject* obj, float opacity, bool recursively = false);
    // Opacity becomes the new alpha, while red, green and blue stay as they were.
    static void SetImageOpacity(engine::SceneObject* obj, float opacity, bool recursively = false);
    static void SetSpriteRendererOpacity(engine::SceneObject* obj, float opacity, bool recursively = false);
    static void SetSkeletonGraphicOpacity(engine::SceneObject* obj, float opacity, bool recursively = false);
    static void SetSkeletonAnimationOpacity(engine::SceneObject* obj, float opacity, bool recursively = false);

    // Does nothing when IsSortingLayerValid rejects the name.
    static void SetSortingLayer(engine::SceneObject* obj, const std::string& layerName, bool recursively = false);
    static bool IsSortingLayerValid(const std::string& layerName);
    static void SetOrderInLayer(engine::SceneObject* obj, int zOrder, bool recursively = false);
    static void SetSortingLayerAndOrderInLayer(engine::SceneObject* obj, const std::string& layerName, int zOrder,
                                               bool recursively = false);

    static void SetScaleX2D(engine::SceneObject* obj, float scale);
    static void SetScaleY2D(engine::SceneObject* obj, float scale);
    static void SetScale2D(engine::SceneObject* obj, float scaleX, float scaleY);
    // Uses the same factor for x and y.
    static void SetScale2D(engine::SceneObject* obj, float scale);
    static float GetScaleX2D(engine::SceneObject* obj);
    static float GetScaleY2D(engine::SceneObject* obj);
    static void SetRotation2D(engine::SceneObject* obj, float rotation);
    static float GetRotation2D(engine::SceneObject* obj);

    static void SetSize2D(engine::SceneObject* obj, float width, float height);
    static void SetWidth2D(engine::SceneObject* obj, float width);
    static void SetHeight2D(engine::SceneObject* obj, float height);
    // Returns the RectTransform's size delta, or (0, 0) for a null object or one with a different
    // kind of transform; GetWidth2D and GetHeight2D read their value from this result.
    static engine::Vector2 GetSize2D(engine::SceneObject* obj);
    static float GetWidth2D(engine::SceneObject* obj);
    static float GetHeight2D(engine::SceneObject* obj);

    // Returns null for a null object, so callers must check the result.
    static engine::SpriteRenderer* GetSpriteRenderer(engine::SceneObject* obj);

    // A position measured from the screen's lower-left corner becomes a world position around
    // the screen centre.
    static void SetToWorldPosition(engine::SceneObject* obj, engine::Vector3 position);
    // Without a z argument, this overload and the next keep the object's present depth.
    static void SetToWorldPosition(engine::SceneObject* obj, engine::Vector2 position);
    static void SetToWorldPosition(engine::SceneObject* obj, float x, float y);
};

} // namespace PelloMi
