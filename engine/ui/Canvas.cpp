/*
 * Places root canvases on the screen or before a camera, resolves settings inherited from outer
 * canvases, and orders the roots for drawing. Setters and OnEnable lead to UpdateRootRect, which
 * sizes the rectangle in canvas units and scales it back to cover the screen. Enabled canvases are
 * listed in UiRuntime, and RootCanvasesInDrawOrder filters and sorts that list. Camera and draw
 * mode questions are answered by the root canvas, not a nested one.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SortingLayer.h"
#include "engine/input/Screen.h"
#include "engine/input/ScreenProjection.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Canvas* CanvasOn(const UiRuntime& ui, SceneObject* obj)
{
    for (auto& c : obj->Components())
        if (Canvas* canvas = ui.AsCanvas(c.get())) return canvas;
    return nullptr;
}
} // namespace

// The counter gives each canvas a rising index, the last tie-breaker in the draw order.
Canvas::Canvas() : _creationIndex(UiRuntime::Get().canvasCounter++) { AddKind(kComponentKind); }

Canvas::~Canvas() = default;

void Canvas::SetRenderMode(RenderMode mode)
{
    _renderMode = mode;
    SceneObject::StructureChanged(); // the camera its graphics are clipped through
    // While inactive, only the value is stored; OnEnable brings the root rectangle up to date
    // later.
    if (IsActiveAndEnabled()) UpdateRootRect();
}

void Canvas::SetWorldCamera(Component* camera)
{
    _worldCamera = camera;
    SceneObject::StructureChanged();
    if (IsActiveAndEnabled()) UpdateRootRect();
}

void Canvas::SetPlaneDistance(float distance)
{
    _planeDistance = distance;
    if (IsActiveAndEnabled()) UpdateRootRect();
}

std::string Canvas::SortingLayerName() const { return SortingLayer::IDToName(_sortingLayerId); }
void Canvas::SetSortingLayerName(const std::string& name) { _sortingLayerId = SortingLayer::NameToID(name); }

void Canvas::SetScaleFactor(float factor)
{
    // The negated comparison also catches NaN, for which factor <= 0 would be false.
    if (!(factor > 0) || !std::isfinite(factor)) factor = 1; // a zero or broken factor would collapse the canvas
    if (factor == _scaleFactor) return;
    _scaleFactor = factor;
    if (IsActiveAndEnabled()) UpdateRootRect();
}

Canvas* Canvas::ParentCanvas() const
{
    if (!GetSceneObject()) return nullptr;
    const UiRuntime& ui = UiRuntime::Get();
    // Starts above this object, so a canvas never finds itself; CanvasOf starts at the given
    // transform and can.
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (Canvas* c = CanvasOn(ui, t->GetSceneObject())) return c;
    return nullptr;
}

Canvas* Canvas::RootCanvas() const
{
    const Canvas* c = this;
    while (Canvas* p = c->ParentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

Canvas* Canvas::CanvasOf(const Transform* transform)
{
    const UiRuntime& ui = UiRuntime::Get();
    for (const Transform* t = transform; t; t = t->Parent())
        if (Canvas* c = CanvasOn(ui, t->GetSceneObject())) return c;
    return nullptr;
}

engine::Rect Canvas::PixelRect() const
{
    if (IsScreenSpace()) return {0, 0, float(Screen::Width()), float(Screen::Height())};
    auto corners = GetRectTransform() ? GetRectTransform()->WorldCorners() : std::array<Vector3, 4>{};
    Vector3 a, b;
    ScreenProjection::WorldToScreen(nullptr, corners[0], a);
    // The projected corners may come out in either order, for instance on a turned canvas, so min
    // and max rebuild the box.
    ScreenProjection::WorldToScreen(nullptr, corners[2], b);
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

int Canvas::EffectiveSortingOrder() const
{
    // The nearest canvas that overrides sorting ends the climb; if none does, the root's own value
    // applies to all below it.
    if (_overrideSorting) return _sortingOrder;
    if (Canvas* p = ParentCanvas()) return p->EffectiveSortingOrder();
    return _sortingOrder;
}

int Canvas::EffectiveSortingLayerID() const
{
    if (_overrideSorting) return _sortingLayerId;
    if (Canvas* p = ParentCanvas()) return p->EffectiveSortingLayerID();
    return _sortingLayerId;
}

bool Canvas::DrawnOverTheWorld() const
{
    const Canvas* root = RootCanvas();
    return root->GetRenderMode() == RenderMode::ScreenSpaceOverlay ||
           (root->GetRenderMode() == RenderMode::ScreenSpaceCamera && !root->EventCamera());
}

bool Canvas::IsDrawn() const
{
    if (!IsActiveAndEnabled()) return false;
    // One disabled canvas anywhere above hides this one, even if the canvas between them is
    // enabled.
    for (Canvas* p = ParentCanvas(); p; p = p->ParentCanvas())
        if (!p->Enabled()) return false;
    return true;
}

Component* Canvas::EventCamera() const
{
    const Canvas* root = RootCanvas();
    // An overlay ignores any camera still assigned to it.
    if (root->_renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->_worldCamera.Get();
}

// On a 1920 by 1080 screen with scale factor 2, an overlay gets a size of 960 by 540 and a scale
// of 2, which covers the screen again. Nested and world space canvases are left alone.
void Canvas::UpdateRootRect()
{
    RectTransform* rt = GetRectTransform();
    if (!rt || !IsScreenSpace() || !IsRootCanvas()) return;
    const float w = float(Screen::Width()), h = float(Screen::Height());
    const float sf = _scaleFactor;
    Vector3 center{w * 0.5f, h * 0.5f, 0};
    float perPixel = 1;
    Component* camera = _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.Get() : nullptr;
    if (camera) {
        Vector3 c, right;
        // Projects the screen centre and the point one pixel to its right onto the plane; their
        // distance is the world size of a pixel. At 0.01 per pixel and scale factor 2 the scale
        // becomes 0.02. If either projection fails, the pixel based centre and scale of 1 stay.
        if (ScreenProjection::ScreenToWorld(camera, {w * 0.5f, h * 0.5f, _planeDistance}, c) &&
            ScreenProjection::ScreenToWorld(camera, {w * 0.5f + 1, h * 0.5f, _planeDistance}, right)) {
            center = c;
            float d = Vector3::Distance(c, right);
            if (d > 0 && std::isfinite(d)) perPixel = d;
        }
    }
    // Here and below, a setter runs only when its value differs, so repeating the update without a
    // change doesn't touch the transform.
    if (!(rt->AnchorMin() == Vector2::Zero()) || !(rt->AnchorMax() == Vector2::Zero())) rt->SetAnchors({0, 0}, {0, 0});
    if (!(rt->Pivot() == Vector2(0.5f, 0.5f))) rt->SetPivot({0.5f, 0.5f});
    Vector2 size{w / sf, h / sf};
    if (!(rt->SizeDelta() == size)) rt->SetSizeDelta(size);

    Transform* parent = rt->Parent();
    float scale = perPixel * sf;
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    // Dividing by the parent's scale cancels it, keeping the world scale as computed; a zero
    // parent scale is skipped to avoid infinity.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    Vector3 localScale{div(scale, parentScale.x), div(scale, parentScale.y), div(scale, parentScale.z)};
    if (!(rt->LocalScale() == localScale)) rt->SetLocalScale(localScale);
    Vector3 local = parent ? parent->InverseTransformPoint(center) : center;
    if (!(rt->LocalPosition() == local)) rt->SetLocalPosition(local);
    // Only an overlay is forced upright; in camera mode the rotation is left as it is.
    if (_renderMode == RenderMode::ScreenSpaceOverlay && !(rt->LocalRotation() == Quaternion::Identity()))
        rt->SetLocalRotation(Quaternion::Identity());
}

void Canvas::OnEnable()
{
    auto& rt = UiRuntime::Get();
    rt.canvases.push_back(this);
    if (IsRootCanvas()) {
        // An active scaler takes over the update here, since it determines the scale factor that
        // the rectangle depends on.
        if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled()) scaler->Handle();
        else UpdateRootRect();
    }
}

void Canvas::OnDisable()
{
    auto& list = UiRuntime::Get().canvases;
    // Dead references are swept out along with this canvas.
    std::erase_if(list, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

void Canvas::OnTransformParentChanged()
{
    if (IsActiveAndEnabled() && IsRootCanvas()) UpdateRootRect();
}

void Canvas::ForceUpdateCanvases() { UiRuntime::Get().UpdateCanvases(); }

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder()
{
    std::vector<Canvas*> roots;
    for (auto& c : UiRuntime::Get().canvases)
        if (c && c->IsRootCanvas() && c->IsDrawn()) roots.push_back(c.Get());
    // Compares camera depth, then sorting layer, then sorting order, then creation. Overlays skip
    // the first two among themselves, and one with order 0 still draws after a camera canvas with
    // order 100.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        // A screen space canvas without a camera counts as an overlay too, matching
        // DrawnOverTheWorld.
        bool oa = a->EventCamera() == nullptr && a->IsScreenSpace();
        bool ob = b->EventCamera() == nullptr && b->IsScreenSpace();
        if (oa != ob) return !oa; // overlays draw last
        if (!oa) {
            float da = ScreenProjection::CameraDepth(a->EventCamera()), db = ScreenProjection::CameraDepth(b->EventCamera());
            if (da != db) return da < db;
            int la = SortingLayer::GetLayerValueFromID(a->SortingLayerID());
            int lb = SortingLayer::GetLayerValueFromID(b->SortingLayerID());
            if (la != lb) return la < lb;
        }
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->_creationIndex < b->_creationIndex;
    });
    return roots;
}

} // namespace engine
