#pragma once
#include "shell/scenes/SceneReference.h"

namespace Velmora {

// The scenes of the theme in force: the alternative theme's when the thematic mode is enabled
// for the build and switched on by the stored choice, else the default theme's. Reading has no
// side effect.
class IThemesService {
public:
    virtual ~IThemesService() = default;
    virtual SceneReference TransitionScene() const = 0;
    virtual SceneReference LoginScene() const = 0;
    virtual SceneReference MainMenuScene() const = 0;
    virtual SceneReference SceneNewGames() const = 0;
    virtual SceneReference SceneLearningPath() const = 0;
    virtual SceneReference MainRoomLearningPath() const = 0;
};

} // namespace Velmora
