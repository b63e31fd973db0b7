#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
class Texture2D;
class Transform;
} // namespace engine

namespace GameContents::Coloring_fill_the_shape {

class GameController;

// A round's sample points: the see-through pixels of the shape's sprite on a 20-pixel grid, each
// with a marker; on every release the painted surface is read back, and once nine tenths of the
// points carry paint the controller paints the shape whole.
class CreateEmptyPoints : public engine::Behaviour {
public:
    static constexpr int kGrid = 20;
    // Sprite pixels to surface pixels (512/460 in single precision).
    static constexpr float kSurfaceScale = 1.1130434f;
    static constexpr float kPaintedAlpha = 0.1f;
    static constexpr float kSeeThrough = 0.5f;
    static constexpr float kThreshold = 0.9f;

    engine::Ref<engine::SceneObject> blueprint;
    std::shared_ptr<engine::Sprite> sprite;
    engine::Ref<GameController> controller;
    std::shared_ptr<engine::Texture2D> texture;
    std::vector<engine::Vector2Int> poses;
    std::vector<engine::Ref<engine::Transform>> points;
    int total = 0;
    int percent = 0;
    bool isDrag = false;
    bool isAvailable = false;

    template <class V>
    void Fields(V& v)
    {
        v("blueprint", blueprint)("sprite", sprite)("controller", controller);
    }

    // The sample points of a sprite's texture, row by row.
    static std::vector<engine::Vector2Int> SamplePoints(const engine::Texture2D& texture);
    // The surface pixel a sample point is read at.
    static engine::Vector2Int SurfacePixel(engine::Vector2Int pose);
    // How many points carry paint on a read-back surface; points off it count unpainted.
    static int CountPainted(const std::vector<engine::Vector2Int>& poses, const engine::Texture2D& surface);

    void OnDragStart() { isDrag = true; }
    void OnDrag() {}
    // The release's check against the round's surface.
    void CheckCoverage();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Create();
    bool _created = false;
};

} // namespace GameContents::Coloring_fill_the_shape
