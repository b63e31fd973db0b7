#pragma once

namespace engine {
class Registry;
class Scene;
} // namespace engine

namespace Velmora {

// The category scene (a pack's page) as the editor lays it out: title, back button and a
// recycled list of game item tiles in rows across the screen.
struct CategoryScene {
    static constexpr const char* Name = "Category";
    static constexpr float TileSize = 300;
    static constexpr const char* BackPicture = "UI/CanvasGames/back";

    static void Build(engine::Scene& scene);
    static void Register(engine::Registry& registry);
};

} // namespace Velmora
