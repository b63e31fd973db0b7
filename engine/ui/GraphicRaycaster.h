#pragma once
#include "engine/core/Matrix4x4.h"
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;
class Graphic;

// Hits the graphics of the canvas on its object (not those of nested canvases, which need a
// caster of their own): every ray-cast target under the point that the masks and canvas groups
// above it let through, front first.
class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Component* EventCamera() const override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;

    bool IgnoreReversedGraphics() const { return _ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) { _ignoreReversedGraphics = value; }

    // The graphics drawn by this canvas in drawing order (parents before children).
    static void CollectGraphics(const Canvas* canvas, std::vector<Graphic*>& out);

    template <class V>
    void Fields(V& v)
    {
        v("_ignoreReversedGraphics", _ignoreReversedGraphics);
    }

private:
    Canvas* GetCanvas() const;
    bool _ignoreReversedGraphics = true;
    int _renderOrder = 0;
    std::vector<std::pair<Graphic*, Matrix4x4>> _graphics;
    std::vector<std::pair<int, Graphic*>> _hits;
};

} // namespace engine
