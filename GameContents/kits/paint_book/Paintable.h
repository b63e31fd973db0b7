#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Camera;
class PaintableTexture;
class Texture2D;
} // namespace engine

namespace GameContents::PaintBook {

// One tile of the 8 x 8 board: a paintable texture of an eighth of the screen each way, started
// from the template's (see-through) texture, with three full-copy undo states.
class Paintable : public engine::Behaviour {
public:
    static constexpr int kGrid = 8;
    static constexpr int kStateLimit = 3;

    std::shared_ptr<engine::Texture2D> _texture;
    engine::Ref<engine::PaintableTexture> _paintableTexture;

    template <class V>
    void Fields(V& v)
    {
        v("_texture", _texture);
    }

    // Tile (0, 0) is the top left; gx grows to the right, gy downwards.
    void Initialize(int gx, int gy, const engine::Camera* cam);
};

} // namespace GameContents::PaintBook
