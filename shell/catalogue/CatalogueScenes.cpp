/*
 * Registers empty scenes under the menus' names and hands out their build indices to themes and
 * the scene loader. FillUnset and CategoryScene look scenes up by name, so they count on the names
 * being registered first.
 */
#include "shell/catalogue/CatalogueScenes.h"

#include "shell/scenes/ThemesConfig.h"

#include "engine/core/Registry.h"

namespace Velmora {

void CatalogueScenes::Register(engine::Registry& registry)
{
    // The check lets this run again without registering a name twice.
    for (const char* name : {MainMenu, Category, NewGames, LearningPath, LearningPathRoom})
        if (!registry.HasScene(name)) registry.RegisterScene(name, [](engine::Scene&) {});
}

void CatalogueScenes::FillUnset(ThemesConfig& config, const engine::Registry& registry)
{
    auto fill = [&](SceneReference& scene, const char* name) {
        if (!scene.IsSet()) scene.buildIndex = registry.SceneBuildIndex(name);
    };
    // The list holds pointers so that the fill changes the config's own themes, not copies.
    for (Theme* theme : {&config.DefaultTheme, &config.AlternativeTheme}) {
        fill(theme->SceneMainMenu, MainMenu);
        fill(theme->SceneCategory, Category);
        fill(theme->SceneNewGames, NewGames);
        fill(theme->SceneLearningPath, LearningPath);
        fill(theme->MainRoomLearningPath, LearningPathRoom);
    }
}

SceneReference CatalogueScenes::CategoryScene(const engine::Registry& registry)
{
    return SceneReference{registry.SceneBuildIndex(Category)};
}

} // namespace Velmora
