#pragma once
#include "shell/scenes/SceneReference.h"

#include <memory>
#include <string>

namespace Velmora {

// A catalogue record (GameDataEndless.h): whoever reads or writes a theme's fields includes it.
class RoomEndlessData;

// One look of the app: its scenes, its menu music and its new games.
struct Theme {
    std::shared_ptr<RoomEndlessData> NewGamesEndlessData;
    SceneReference SceneLoginMenu;
    SceneReference SceneTransition;
    SceneReference SceneMainMenu;
    SceneReference SceneCategory;
    SceneReference SceneNewGames;
    SceneReference SceneLearningPath;
    SceneReference MainRoomLearningPath;
    // A packed resource path.
    std::string BgMelodyResourcesPath;

    template <class V>
    void Fields(V& v)
    {
        v("NewGamesEndlessData", NewGamesEndlessData)("SceneLoginMenu", SceneLoginMenu)("SceneTransition",
                                                                                        SceneTransition)(
            "SceneMainMenu", SceneMainMenu)("SceneCategory", SceneCategory)("SceneNewGames", SceneNewGames)(
            "SceneLearningPath", SceneLearningPath)("MainRoomLearningPath", MainRoomLearningPath)(
            "BgMelodyResourcesPath", BgMelodyResourcesPath);
    }
};

// The default look and the seasonal one.
struct ThemesConfig {
    Theme DefaultTheme;
    Theme AlternativeTheme;

    template <class V>
    void Fields(V& v)
    {
        v("DefaultTheme", DefaultTheme)("AlternativeTheme", AlternativeTheme);
    }
};

} // namespace Velmora
