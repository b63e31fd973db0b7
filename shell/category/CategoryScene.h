#pragma once

namespace engine {
class Registry;
class Scene;
} // namespace engine

namespace Velmora {

// The category scene as the editor lays it out: title, back button and a vertical recycled
// list whose cell template is a game item tile.
struct CategoryScene {
    static constexpr const char* Name = "Category";
    static constexpr float TileSize = 300;

    static void Build(engine::Scene& scene);
    static void Register(engine::Registry& registry);
};

} // namespace Velmora
