#pragma once
#include <vector>

namespace engine {

class Canvas;
class Graphic;

// The order the renderer draws the interface in: batches of graphics, back to front. A root
// canvas is a batch, and so is every nested canvas with override sorting; a nested canvas
// without it draws inside its parent's batch, in hierarchy order. Only graphics that are
// drawn (active, enabled, under enabled canvases) are listed; hidden mask graphics are left
// out but still clip (Graphic::GetClipRect).
struct CanvasBatch {
    Canvas* canvas;
    std::vector<Graphic*> graphics;
};

class CanvasDrawList {
public:
    static std::vector<CanvasBatch> Build();
};

} // namespace engine
