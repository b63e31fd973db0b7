#pragma once
#include "engine/core/Rect.h"

#include <functional>
#include <string_view>

namespace engine {

class Rasterizer;

// The immediate-mode interface: code that registers a drawing step is called in every frame's
// interface pass, after the canvases, and draws with the calls below while it runs. Positions
// are screen pixels from the top-left corner.
class ImmediateInterface {
public:
    using Step = std::function<void()>;
    static int Add(Step step);
    static void Remove(int id);

    // A box holding text, one line per line break, clipped to the box. Outside a pass it does
    // nothing.
    static void TextArea(Rect pixels, std::string_view text);

    // The renderer's pass: runs every registered step over `raster`.
    static void Draw(Rasterizer& raster);
};

} // namespace engine
