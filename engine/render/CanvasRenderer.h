#pragma once
#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Rasterizer;
class RenderTexture;
class Transform;

// Draws the interface over the screen after the cameras: root canvases (and nested canvases
// that override sorting) by their drawing order, each tree depth first in sibling order.
// Images (simple, sliced, tiled, filled), raw images, texts (with the bundled font unless the
// text has its own), rectangle and arc shapes, skeleton graphics and interface particles;
// colours carry the canvas-group alpha; rect masks clip and masks limit their children to
// their graphic's shape (stencil). The software renderer runs it as its first overlay pass.
class CanvasRenderer {
public:
    static void Draw(Rasterizer& raster, RenderTexture& screen);
    // Whether the first thing the interface draws is an opaque plain rectangle over the whole
    // screen, so that nothing drawn under it (a clear, for one) can be seen.
    static bool CoversScreen(const RenderTexture& screen);

private:
    struct Pass;
    enum class Shape : uint8_t;
    struct Op;
    static std::vector<Canvas*> DrawOrder();
    static Shape ShapeOf(const Graphic& g);
    static void Build(const Transform* t, bool isRoot, std::vector<Op>& out);
    static const std::vector<Op>& Program(const Canvas& root);
};

} // namespace engine
