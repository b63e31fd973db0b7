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
    // Three rows of tiles fit between the title and the screen's bottom, so a page of up to three
    // rows shows every tile whole; a longer page scrolls.
    static constexpr float TileSize = 280;
    static constexpr float TileSpacing = 24;
    static constexpr float ListPadding = 20;
    // The list's area: below the title and the back button, and clear of the screen's edges.
    static constexpr float ListTop = 125;
    static constexpr float ListMargin = 20;
    static constexpr float ListSides = 60;
    static constexpr const char* BackPicture = "UI/CanvasGames/back";

    static void Build(engine::Scene& scene);
    static void Register(engine::Registry& registry);
};

} // namespace Velmora
