/*
 * Applies colour, opacity, sorting and flat transform changes to a scene object and, on request,
 * to its active subtree. Colour, opacity and sorting calls go through ForEach, which finds the
 * components of one type; Recolor and Refade wrap it for types that carry a colour. Combined
 * setters run the per-type ones in turn, so an object lacking one component type still gets the
 * others. Size calls depend on ExtensionRectOf finding a RectTransform. Nothing is stored between
 * calls.
 */
#include "apptoolkit/uikit/extensions/SceneObjectExtension.h"

#include "apptoolkit/screen/ScreenMetrics.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SortingLayer.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PelloMi {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The object's own component, then (with `recursively`) every other one in its active subtree.
template <class T, class F>
void ForEach(SceneObject* obj, bool recursively, F apply)
{
    // The colour, opacity and sorting setters pass obj on unchecked and rely on this test for
    // null.
    if (!obj) return;
    T* own = obj->GetComponent<T>();
    if (own) apply(own);
    if (!recursively) return;
    // The subtree list can contain the object's own component, which was handled above; the
    // comparison keeps apply from running on it twice. When the object has none, own is null and
    // every listed component passes.
    for (T* component : obj->GetComponentsInChildren<T>())
        if (component != own) apply(component);
}

// Replaces the whole colour, alpha included, so an earlier fade is lost unless the new colour
// carries it.
template <class T>
void Recolor(SceneObject* obj, Color color, bool recursively)
{
    ForEach<T>(obj, recursively, [color](T* c) { c->SetColor(color); });
}

// Reads each component's current colour and writes it back with a new alpha, so tints survive. The
// alpha is set, not multiplied: passing 0.5 twice still leaves 0.5. The reader is a parameter
// because the accessor differs by type (Color() or GetColor()).
template <class T, class Get>
void Refade(SceneObject* obj, float opacity, bool recursively, Get get)
{
    ForEach<T>(obj, recursively, [opacity, get](T* c) { c->SetColor(get(*c).WithAlpha(opacity)); });
}

// The cast yields null for an object whose transform is not a RectTransform, which turns the size
// setters into no-ops and makes the size getters return 0.
engine::RectTransform* ExtensionRectOf(SceneObject* obj)
{
    return obj ? dynamic_cast<engine::RectTransform*>(obj->GetTransform()) : nullptr;
}
} // namespace

// Reaches images, sprite renderers and skeleton graphics; SkeletonAnimation components are not
// recoloured here, though SetOpacity does fade them.
void SceneObjectExtension::SetColor(SceneObject* obj, Color color, bool recursively)
{
    SetImageColor(obj, color, recursively);
    SetSpriteRendererColor(obj, color, recursively);
    SetSkeletonGraphicColor(obj, color, recursively);
}

void SceneObjectExtension::SetImageColor(SceneObject* obj, Color color, bool recursively)
{
    Recolor<engine::Image>(obj, color, recursively);
}

void SceneObjectExtension::SetSpriteRendererColor(SceneObject* obj, Color color, bool recursively)
{
    Recolor<engine::SpriteRenderer>(obj, color, recursively);
}


void SceneObjectExtension::SetSkeletonGraphicColor(SceneObject* obj, Color color, bool recursively)
{
    Recolor<engine::SkeletonGraphic>(obj, color, recursively);
}

void SceneObjectExtension::SetSkeletonGraphicOpacity(SceneObject* obj, float opacity, bool recursively)
{
    Refade<engine::SkeletonGraphic>(obj, opacity, recursively,
                                            [](const engine::SkeletonGraphic& c) { return c.Color(); });
}

void SceneObjectExtension::SetSkeletonAnimationOpacity(SceneObject* obj, float opacity, bool recursively)
{
    Refade<engine::SkeletonAnimation>(obj, opacity, recursively,
                                              [](const engine::SkeletonAnimation& c) { return c.Color(); });
}

void SceneObjectExtension::SetOpacity(SceneObject* obj, float opacity, bool recursively)
{
    SetImageOpacity(obj, opacity, recursively);
    SetSpriteRendererOpacity(obj, opacity, recursively);
    SetSkeletonGraphicOpacity(obj, opacity, recursively);
    SetSkeletonAnimationOpacity(obj, opacity, recursively);
}

void SceneObjectExtension::SetImageOpacity(SceneObject* obj, float opacity, bool recursively)
{
    Refade<engine::Image>(obj, opacity, recursively, [](const engine::Image& c) { return c.Color(); });
}

void SceneObjectExtension::SetSpriteRendererOpacity(SceneObject* obj, float opacity, bool recursively)
{
    Refade<engine::SpriteRenderer>(obj, opacity, recursively, [](const engine::SpriteRenderer& c) { return c.GetColor(); });
}



// A name counts as valid when it survives the trip to its ID and back. A name whose ID leads to
// some other layer's name fails the comparison, and an empty name is rejected before any lookup.
bool SceneObjectExtension::IsSortingLayerValid(const std::string& layerName)
{
    return !layerName.empty() && engine::SortingLayer::IDToName(engine::SortingLayer::NameToID(layerName)) == layerName;
}

void SceneObjectExtension::SetSortingLayer(SceneObject* obj, const std::string& layerName, bool recursively)
{
    // An invalid name leaves the present layers as they are, with no error reported to the caller.
    if (!IsSortingLayerValid(layerName)) return;
    ForEach<engine::Renderer>(obj, recursively, [&](engine::Renderer* r) { r->SetSortingLayerName(layerName); });
    // Skeletons and particle systems sort among the renderers with their own layer and order.
    ForEach<engine::SkeletonComponent>(obj, recursively,
                                       [&](engine::SkeletonComponent* s) { s->SetSortingLayerName(layerName); });
    // A particle system takes its layer through its renderer module rather than through a setter
    // of its own.
    ForEach<engine::ParticleSystem>(obj, recursively,
                                    [&](engine::ParticleSystem* p) { p->RendererModule().sortingLayerName = layerName; });
}

void SceneObjectExtension::SetOrderInLayer(SceneObject* obj, int zOrder, bool recursively)
{
    ForEach<engine::Renderer>(obj, recursively, [zOrder](engine::Renderer* r) { r->SetSortingOrder(zOrder); });
    ForEach<engine::SkeletonComponent>(obj, recursively,
                                       [zOrder](engine::SkeletonComponent* s) { s->SetSortingOrder(zOrder); });
    ForEach<engine::ParticleSystem>(obj, recursively,
                                    [zOrder](engine::ParticleSystem* p) { p->RendererModule().sortingOrder = zOrder; });
}

// The two steps are independent: with an invalid layer name the first does nothing, yet the order
// is still applied within whatever layer the components already have.
void SceneObjectExtension::SetSortingLayerAndOrderInLayer(SceneObject* obj, const std::string& layerName, int zOrder,
                                                          bool recursively)
{
    SetSortingLayer(obj, layerName, recursively);
    SetOrderInLayer(obj, zOrder, recursively);
}

void SceneObjectExtension::SetScaleX2D(SceneObject* obj, float scale)
{
    if (!obj) return;
    // The y scale is read back from the transform because the scale can only be written as a whole
    // vector here.
    obj->GetTransform()->SetLocalScale({scale, obj->GetTransform()->LocalScale().y, 0});
}

void SceneObjectExtension::SetScaleY2D(SceneObject* obj, float scale)
{
    if (!obj) return;
    obj->GetTransform()->SetLocalScale({obj->GetTransform()->LocalScale().x, scale, 0});
}

void SceneObjectExtension::SetScale2D(SceneObject* obj, float scaleX, float scaleY)
{
    if (obj) obj->GetTransform()->SetLocalScale({scaleX, scaleY, 0});
}

void SceneObjectExtension::SetScale2D(SceneObject* obj, float scale) { SetScale2D(obj, scale, scale); }

float SceneObjectExtension::GetScaleX2D(SceneObject* obj) { return obj ? obj->GetTransform()->LocalScale().x : 0.0f; }

float SceneObjectExtension::GetScaleY2D(SceneObject* obj) { return obj ? obj->GetTransform()->LocalScale().y : 0.0f; }

// Replaces all three Euler angles, so any tilt about x or y is reset to 0 along with the new z
// angle.
void SceneObjectExtension::SetRotation2D(SceneObject* obj, float rotation)
{
    if (obj) obj->GetTransform()->SetEulerAngles({0, 0, rotation});
}

float SceneObjectExtension::GetRotation2D(SceneObject* obj) { return obj ? obj->GetTransform()->EulerAngles().z : 0.0f; }

void SceneObjectExtension::SetSize2D(SceneObject* obj, float width, float height)
{
    if (auto* rect = ExtensionRectOf(obj)) rect->SetSizeDelta({width, height});
}

void SceneObjectExtension::SetWidth2D(SceneObject* obj, float width)
{
    // The height is read back and rewritten so that only the width changes.
    if (auto* rect = ExtensionRectOf(obj)) rect->SetSizeDelta({width, rect->SizeDelta().y});
}

void SceneObjectExtension::SetHeight2D(SceneObject* obj, float height)
{
    if (auto* rect = ExtensionRectOf(obj)) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

Vector2 SceneObjectExtension::GetSize2D(SceneObject* obj)
{
    auto* rect = ExtensionRectOf(obj);
    return rect ? rect->SizeDelta() : Vector2{0, 0};
}

float SceneObjectExtension::GetWidth2D(SceneObject* obj) { return GetSize2D(obj).x; }

float SceneObjectExtension::GetHeight2D(SceneObject* obj) { return GetSize2D(obj).y; }

engine::SpriteRenderer* SceneObjectExtension::GetSpriteRenderer(SceneObject* obj)
{
    return obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Subtracts half the screen size from x and y and leaves z alone. On a 1080 by 1920 screen, (540,
// 960, 5) becomes (0, 0, 5) and (0, 0, 5) becomes (-540, -960, 5).
void SceneObjectExtension::SetToWorldPosition(SceneObject* obj, Vector3 position)
{
    if (!obj) return;
    const Vector2 screen = ScreenMetrics::ScreenSize();
    obj->GetTransform()->SetPosition({position.x - 0.5f * screen.x, position.y - 0.5f * screen.y, position.z});
}

// Keeps the object's current world z, which must be read from the transform, hence the null check
// before the call to the three-dimensional overload.
void SceneObjectExtension::SetToWorldPosition(SceneObject* obj, Vector2 position)
{
    if (!obj) return;
    SetToWorldPosition(obj, Vector3{position.x, position.y, obj->GetTransform()->Position().z});
}

void SceneObjectExtension::SetToWorldPosition(SceneObject* obj, float x, float y) { SetToWorldPosition(obj, Vector2{x, y}); }

} // namespace PelloMi
