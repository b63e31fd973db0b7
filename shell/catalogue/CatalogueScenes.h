#pragma once

namespace engine {
class Registry;
}

namespace Velmora {

struct ThemesConfig;
struct SceneReference;

// The menus' scenes that a theme opens. Until the menus are built each is an empty
// placeholder, registered under its name unless a real one is registered first.
struct CatalogueScenes {
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* Category = "Category";
    static constexpr const char* NewGames = "NewGames";
    static constexpr const char* LearningPath = "LearningPath";
    static constexpr const char* LearningPathRoom = "LearningPathRoom";

    static void Register(engine::Registry& registry);
    // Points every scene a theme leaves unset at the registered scene of that name.
    static void FillUnset(ThemesConfig& config, const engine::Registry& registry);
    // The category scene that the scene loader opens.
    static SceneReference CategoryScene(const engine::Registry& registry);
};

} // namespace Velmora
