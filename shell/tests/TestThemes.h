#pragma once
#include "shell/catalogue/IThemesService.h"

namespace Velmora::Testing {

// A theme whose scenes a test sets.
class TestThemes : public IThemesService {
public:
    SceneReference transition, login, menu, newGames, learningPath, room;
    SceneReference TransitionScene() const override { return transition; }
    SceneReference LoginScene() const override { return login; }
    SceneReference MainMenuScene() const override { return menu; }
    SceneReference SceneNewGames() const override { return newGames; }
    SceneReference SceneLearningPath() const override { return learningPath; }
    SceneReference MainRoomLearningPath() const override { return room; }
};

} // namespace Velmora::Testing
