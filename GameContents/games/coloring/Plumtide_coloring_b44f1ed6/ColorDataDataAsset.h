/*
 * Holds the colour record that pieces and buttons share, with a Fields visitor that names each
 * member by a string key.
 */
#pragma once
#include "engine/core/Color.h"

#include <memory>

namespace engine {
// A forward declaration is enough, since a shared_ptr member may point to an incomplete type.
class Sprite;
}

namespace GameContents::Plumtide_coloring_b44f1ed6 {

// One colour of the picture: pieces and buttons match on `id`.
struct ColorDataDataAsset {
    int id = 0;
    engine::Color color = engine::Color::White();
    engine::Color outline = engine::Color::White();
    std::shared_ptr<engine::Sprite> hintButton;
    int colorPaletteIndex = 0;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("color", color)("outline", outline)("hintButton", hintButton)("colorPaletteIndex",
                                                                                  colorPaletteIndex);
    }
};

} // namespace GameContents::Plumtide_coloring_b44f1ed6
