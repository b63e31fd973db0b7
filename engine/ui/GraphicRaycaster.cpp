#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/SceneObject.h"
#include "engine/input/ScreenProjection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

namespace engine {
namespace {
// Which nested canvases a walk leaves out: every one (a caster hit-tests only its own canvas's
// graphics), or only those that sort on their own (the draw order of a sorting canvas, where
// nested canvases that do not are drawn within their parent).
enum class Nested { AllOwnCasters, SortingOnTheirOwn };

void Collect(const UiRuntime& ui, const Transform* t, bool isRoot, Nested leaveOut, std::vector<Graphic*>& out)
{
    SceneObject* obj = t->GetSceneObject();
    if (!obj->ActiveSelf()) return;
    size_t first = out.size();
    for (auto& c : obj->Components()) {
        if (auto* nested = ui.AsCanvas(c.get());
            nested && !isRoot && (leaveOut == Nested::AllOwnCasters || nested->OverrideSorting())) {
            out.resize(first);
            return;
        }
        if (auto* g = ui.AsGraphic(c.get())) out.push_back(g);
    }
    for (Transform* child : t->Children()) Collect(ui, child, false, leaveOut, out);
}

// The canvas whose draw order decides which of this canvas's graphics are in front.
Canvas* SortingCanvas(Canvas* canvas)
{
    while (!canvas->IsRootCanvas() && !canvas->OverrideSorting())
        if (Canvas* parent = canvas->ParentCanvas()) canvas = parent;
        else break;
    return canvas;
}

// Products of transform matrices, which never project: the bottom row stays 0 0 0 1.
Matrix4x4 AffineProduct(const Matrix4x4& a, const Matrix4x4& b)
{
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 3; ++row)
            r.m[c][row] = a.m[0][row] * b.m[c][0] + a.m[1][row] * b.m[c][1] + a.m[2][row] * b.m[c][2] +
                          (c == 3 ? a.m[3][row] : 0.0f);
    return r;
}

Vector2 AffinePointXY(const Matrix4x4& m, float x, float y)
{
    return {m.m[0][0] * x + m.m[1][0] * y + m.m[3][0], m.m[0][1] * x + m.m[1][1] * y + m.m[3][1]};
}

// The same walk, also keeping each graphic's local-to-world matrix (built once per level
// instead of once per graphic and ancestor).
void CollectWithMatrices(const UiRuntime& ui, const Transform* t, const Matrix4x4& parent, bool isRoot,
                         std::vector<std::pair<Graphic*, Matrix4x4>>& out, bool& skippedNested)
{
    SceneObject* obj = t->GetSceneObject();
    if (!obj->ActiveSelf()) return;
    Matrix4x4 world = AffineProduct(parent, Matrix4x4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale()));
    size_t first = out.size();
    for (auto& c : obj->Components()) {
        Component* component = c.get();
        if (!isRoot && ui.AsCanvas(component)) {
            out.resize(first); // a nested canvas hit-tests its own graphics
            skippedNested = true;
            return;
        }
        if (auto* g = ui.AsGraphic(component)) out.emplace_back(g, world);
    }
    for (Transform* child : t->Children()) CollectWithMatrices(ui, child, world, false, out, skippedNested);
}

// Whether the screen point lies in the box around the rectangle's corners: a quick test that
// rules out most graphics before the exact one (overlay canvases only, where world is screen).
bool InScreenBounds(const Matrix4x4& world, const Rect& r, Vector4 pad, Vector2 p)
{
    const float x0 = r.XMin() + pad.x, y0 = r.YMin() + pad.y, x1 = r.XMax() - pad.z, y1 = r.YMax() - pad.w;
    const Vector2 c[4] = {AffinePointXY(world, x0, y0), AffinePointXY(world, x0, y1), AffinePointXY(world, x1, y1),
                          AffinePointXY(world, x1, y0)};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    const float eps = 1e-3f;
    return p.x >= minX - eps && p.x <= maxX + eps && p.y >= minY - eps && p.y <= maxY + eps;
}
} // namespace

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

void GraphicRaycaster::CollectGraphics(const Canvas* canvas, std::vector<Graphic*>& out)
{
    out.clear();
    if (canvas && canvas->GetSceneObject()->ActiveInHierarchy())
        Collect(UiRuntime::Get(), canvas->GetTransform(), true, Nested::AllOwnCasters, out);
}

Component* GraphicRaycaster::EventCamera() const
{
    Canvas* c = GetCanvas();
    return c ? c->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const
{
    Canvas* c = GetCanvas();
    if (c && c->IsScreenSpace() && !c->EventCamera()) return c->EffectiveSortingOrder();
    return INT_MIN;
}

int GraphicRaycaster::RenderOrderPriority() const
{
    Canvas* c = GetCanvas();
    if (c && c->IsScreenSpace() && !c->EventCamera()) return _renderOrder;
    return INT_MIN;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsDrawn()) return;
    Component* camera = canvas->EventCamera();
    const Vector2 point = eventData.position;

    // Overlay canvases drawn later (in front) win ties of sorting order.
    auto roots = Canvas::RootCanvasesInDrawOrder();
    Canvas* root = canvas->RootCanvas();
    _renderOrder = int(std::find(roots.begin(), roots.end(), root) - roots.begin());

    _graphics.clear();
    const Transform* ct = canvas->GetTransform();
    const Matrix4x4 parent = ct->Parent() ? ct->Parent()->LocalToWorldMatrix() : Matrix4x4::Identity();
    bool skippedNested = false;
    CollectWithMatrices(UiRuntime::Get(), ct, parent, true, _graphics, skippedNested);
    // Depths compare across the raycasters of one sorting canvas: a nested canvas's graphics,
    // hit by its own raycaster, are in front of what its parent drew before them. Where nested
    // canvases are involved, depth is the place in the sorting canvas's whole draw order.
    Canvas* sorting = SortingCanvas(canvas);
    std::unordered_map<const Graphic*, int> drawIndex;
    if (sorting != canvas || skippedNested) {
        std::vector<Graphic*> order;
        Collect(UiRuntime::Get(), sorting->GetTransform(), true, Nested::SortingOnTheirOwn, order);
        drawIndex.reserve(order.size());
        for (size_t i = 0; i < order.size(); ++i) drawIndex.emplace(order[i], int(i));
    }
    _hits.clear();
    for (size_t i = 0; i < _graphics.size(); ++i) {
        Graphic* g = _graphics[i].first;
        if (!g->RaycastTarget() || !g->Enabled()) continue;
        RectTransform* rt = g->GetRectTransform();
        if (!rt) continue;
        if (!camera && !InScreenBounds(_graphics[i].second, rt->GetRect(), g->RaycastPadding(), point)) continue;
        if (!RectTransformUtility::RectangleContainsScreenPoint(rt, point, camera, g->RaycastPadding())) continue;
        if (_ignoreReversedGraphics) {
            Vector3 facing = rt->Rotation() * Vector3::Forward();
            if (Vector3::Dot(Vector3::Forward(), facing) <= 0) continue;
        }
        if (!g->Raycast(point, camera)) continue;
        int depth = int(i);
        if (!drawIndex.empty())
            if (auto at = drawIndex.find(g); at != drawIndex.end()) depth = at->second;
        _hits.emplace_back(depth, g);
    }
    std::stable_sort(_hits.begin(), _hits.end(), [](auto& a, auto& b) { return a.first > b.first; });

    Vector3 origin{point.x, point.y, 0}, far{point.x, point.y, 1};
    if (camera) {
        ScreenProjection::ScreenToWorld(camera, {point.x, point.y, 0}, origin);
        ScreenProjection::ScreenToWorld(camera, {point.x, point.y, 1}, far);
    }
    Vector3 dir = (far - origin).Normalized();
    for (auto& [depth, g] : _hits) {
        RectTransform* rt = g->GetRectTransform();
        Vector3 normal = rt->Rotation() * Vector3::Forward();
        float distance = 0;
        Vector3 world;
        if (camera) {
            float denom = Vector3::Dot(dir, normal);
            distance = denom != 0 ? Vector3::Dot(rt->Position() - origin, normal) / denom : 0;
            if (distance < 0) continue; // behind the camera
            world = origin + dir * distance;
        } else {
            RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, point, nullptr, world);
        }
        RaycastResult r;
        r.sceneObject = g->GetSceneObject();
        r.module = this;
        r.distance = distance;
        r.index = float(results.size());
        r.depth = depth;
        r.depthOrder = sorting;
        r.sortingLayer = canvas->EffectiveSortingLayerID();
        r.sortingOrder = canvas->EffectiveSortingOrder();
        r.worldPosition = world;
        r.worldNormal = -normal;
        r.screenPosition = point;
        results.push_back(r);
    }
}

} // namespace engine
