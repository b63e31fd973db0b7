#pragma once
#include "engine/core/Vector.h"

#include <string>

namespace engine {
class SpriteRenderer;
}

namespace PelloMi {

class SpriteRendererExtension {
public:
    // The renderer's sprite becomes the packed sprite at `name` (none when missing).
    static void LoadAsyncFetchablesAssets(engine::SpriteRenderer* renderer, const std::string& name);
    // The world bounds' size (x, y).
    static engine::Vector2 GetSize(const engine::SpriteRenderer* renderer);
    static float GetWidth(const engine::SpriteRenderer* renderer) { return GetSize(renderer).x; }
    static float GetHeight(const engine::SpriteRenderer* renderer) { return GetSize(renderer).y; }
};

} // namespace PelloMi
