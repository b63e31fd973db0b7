/*
 * Turns the canvas trees into one flat list of batches, back to front. Each root canvas starts a
 * queue; Gather walks the front canvas's subtree, collects its graphics and reports the
 * override-sorting canvases it stopped at, which join the queue as batches of their own. Every
 * batch gets its sort keys as it is made, and one sort at the end puts them in order.
 */
#include "engine/ui/CanvasDrawList.h"

#include "engine/core/SceneObject.h"
#include "engine/core/SortingLayer.h"
#include "engine/input/ScreenProjection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>

namespace engine {
namespace {
// Visits a parent before its children, and siblings in order, so later ones draw on top.
// `isBatchRoot` skips the canvas check on the starting object; without it an override-sorting
// canvas would report itself again and its graphics would never be listed.
void Gather(const UiRuntime& ui, const Transform* t, bool isBatchRoot, std::vector<Graphic*>& out,
            std::vector<Canvas*>& nested)
{
    SceneObject* obj = t->GetSceneObject();
    if (!obj->ActiveSelf()) return;
    if (!isBatchRoot) {
        for (auto& comp : obj->Components()) {
            Canvas* c = ui.AsCanvas(comp.get());
            if (!c) continue;
            // A disabled canvas drops its whole subtree, override-sorting canvases below it
            // included.
            if (!c->Enabled()) return;
            if (c->OverrideSorting()) {
                nested.push_back(c);
                return;
            }
        }
    }
    for (auto& comp : obj->Components())
        if (auto* g = ui.AsGraphic(comp.get()); g && g->Enabled()) {
            // Hidden mask graphics still clip but are not drawn.
            if (g->IsDrawn()) out.push_back(g);
        }
    for (Transform* child : t->Children()) Gather(ui, child, false, out, nested);
}

struct Keyed {
    CanvasBatch batch;
    bool overlay;
    float cameraDepth;
    int layer;
    int order;
    int rootIndex;
    int sequence;
};
} // namespace

std::vector<CanvasBatch> CanvasDrawList::Build()
{
    std::vector<Keyed> keyed;
    auto roots = Canvas::RootCanvasesInDrawOrder();
    int sequence = 0;
    for (size_t r = 0; r < roots.size(); ++r) {
        std::vector<Canvas*> pending{roots[r]};
        while (!pending.empty()) {
            Canvas* c = pending.front();
            pending.erase(pending.begin());
            Keyed k;
            k.batch.canvas = c;
            std::vector<Canvas*> nested;
            Gather(UiRuntime::Get(), c->GetTransform(), true, k.batch.graphics, nested);
            Canvas* root = roots[r];
            // Overlay and camera depth come from the root, layer and order from the canvas itself,
            // so a nested canvas cannot leave its root's camera.
            k.overlay = root->IsScreenSpace() && !root->EventCamera();
            k.cameraDepth = k.overlay ? 0 : ScreenProjection::CameraDepth(root->EventCamera());
            k.layer = SortingLayer::GetLayerValueFromID(c->EffectiveSortingLayerID());
            k.order = c->EffectiveSortingOrder();
            k.rootIndex = int(r);
            k.sequence = sequence++;
            keyed.push_back(std::move(k));
            pending.insert(pending.end(), nested.begin(), nested.end());
        }
    }
    // Each key counts only when those before it tie: a camera canvas of order 100 still comes
    // before an overlay of order -5. Root index and sequence keep a parent ahead of the nested
    // canvases found in it.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        if (!a.overlay && a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.rootIndex != b.rootIndex) return a.rootIndex < b.rootIndex;
        return a.sequence < b.sequence;
    });
    std::vector<CanvasBatch> out;
    for (auto& k : keyed) out.push_back(std::move(k.batch));
    return out;
}

} // namespace engine
