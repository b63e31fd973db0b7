#pragma once
#include "engine/core/Rect.h"

#include <vector>

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced, Tiled };

// One textured quad of a sprite: a local rectangle and the texture coordinates on it.
struct SpriteQuad {
    Rect local;
    Rect uv;
};

// The quads that draw `sprite` over `local`: the whole sprite stretched (Simple), nine slices
// whose borders keep their size (Sliced; borders shrink together when `local` is smaller than
// them), or borders with the centre repeated from the bottom left (Tiled). `unitsPerPixel` is
// the local size of one sprite pixel. Without a border, Sliced is Simple and Tiled repeats the
// whole sprite.
void BuildSpriteQuads(const Sprite& sprite, Rect local, SpriteDrawMode mode, float unitsPerPixel,
                      std::vector<SpriteQuad>& out, bool fillCenter = true);

} // namespace engine
