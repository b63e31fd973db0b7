#pragma once
#include "shell/catalogue/IThemesService.h"
#include "shell/catalogue/ThemesConfig.h"

#include "engine/di/Deps.h"

#include <memory>

namespace Velmora {

// Answers the scenes of the theme in force. The seasonal theme and its switch come with the
// game catalogue; until then the default theme is always in force.
class ThemesService final : public IThemesService {
public:
    using Interfaces = engine::di::Contracts<IThemesService>;

    ThemesService(std::shared_ptr<const ThemesConfig> config, bool isThematicModeEnabled)
        : _config(config ? std::move(config) : std::make_shared<ThemesConfig>()),
          _isThematicModeEnabled(isThematicModeEnabled)
    {
    }

    SceneReference TransitionScene() const override { return Theme().TransitionScene; }
    SceneReference LoginScene() const override { return Theme().LoginScene; }
    SceneReference MainMenuScene() const override { return Theme().MainMenuScene; }
    SceneReference SceneNewGames() const override { return Theme().SceneNewGames; }
    SceneReference SceneLearningPath() const override { return Theme().SceneLearningPath; }
    SceneReference MainRoomLearningPath() const override { return Theme().MainRoomLearningPath; }

    bool IsThematicModeEnabled() const { return _isThematicModeEnabled; }

private:
    const ThemeScenes& Theme() const { return _config->_defaultTheme; }

    std::shared_ptr<const ThemesConfig> _config;
    bool _isThematicModeEnabled;
};

} // namespace Velmora
