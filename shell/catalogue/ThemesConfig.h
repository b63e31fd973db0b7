#pragma once
#include "shell/scenes/SceneReference.h"

namespace Velmora {

// The scenes of one theme.
struct ThemeScenes {
    SceneReference TransitionScene;
    SceneReference LoginScene;
    SceneReference MainMenuScene;
    SceneReference SceneNewGames;
    SceneReference SceneLearningPath;
    SceneReference MainRoomLearningPath;

    template <class V>
    void Fields(V& v)
    {
        v("TransitionScene", TransitionScene)("LoginScene", LoginScene)("MainMenuScene", MainMenuScene)(
            "SceneNewGames", SceneNewGames)("SceneLearningPath", SceneLearningPath)(
            "MainRoomLearningPath", MainRoomLearningPath);
    }
};

// The themes the app can wear; until the seasonal theme arrives, only the default one.
struct ThemesConfig {
    ThemeScenes _defaultTheme;

    template <class V>
    void Fields(V& v)
    {
        v("_defaultTheme", _defaultTheme);
    }
};

} // namespace Velmora
