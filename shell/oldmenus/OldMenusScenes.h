#pragma once

namespace engine {
class Registry;
class Scene;
} // namespace engine

namespace Velmora {

// The older menus' scenes (no code opens them but each other) and their components' names.
struct OldMenusScenes {
    static constexpr const char* PlanetMainMenu = "PlanetMainMenu";
    // The planets' pictures among the packed resources.
    static constexpr const char* PlanetFolder = "catalogue/menu/planets/";

    static void Register(engine::Registry& registry);
    // The planet carousel of four sections, the profile chooser's holder and the buttons.
    static void BuildPlanetMainMenu(engine::Scene& scene);
};

} // namespace Velmora
