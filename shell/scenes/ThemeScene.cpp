/*
 * Picks the theme's scene reference for an id, keeping ids the theme does not name apart from
 * references that are merely unset.
 */
#include "shell/scenes/ThemeScene.h"

namespace Velmora {

std::optional<SceneReference> ThemeScene(const IThemesService& themes, SceneId id)
{
    switch (id) {
    case SceneId::Login: return themes.LoginScene();
    case SceneId::Menu: return themes.MainMenuScene();
    case SceneId::NewGames: return themes.SceneNewGames();
    case SceneId::LearningPathMap: return themes.SceneLearningPath();
    case SceneId::LearningPathRoom: return themes.MainRoomLearningPath();
    // Listed one by one instead of under a default, so compilers can warn about an unhandled new
    // id.
    case SceneId::None:
    case SceneId::ForParents:
    case SceneId::Category:
    case SceneId::DebugScene: return std::nullopt;
    }
    return std::nullopt;
}

} // namespace Velmora
