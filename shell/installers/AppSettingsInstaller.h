#pragma once
#include "shell/catalogue/AvatarDatabase.h"
#include "shell/catalogue/CategoryesGame.h"
#include "shell/catalogue/GameTopicDatabase.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/GamesDatabase.h"
#include "shell/catalogue/MainMenuViewData.h"
#include "shell/catalogue/ReferenceDatabases.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/layout/GameResolutionDataScriptableLibrary.h"
#include "shell/scenes/SceneReference.h"
#include "shell/services/performance/GamesResolutionScaleConfigScriptable.h"
#include "shell/settings/AppSettings.h"

#include "apptoolkit/platform/Context.h"
#include "engine/di/IInstaller.h"

#include <functional>
#include <memory>

namespace engine {
class SceneObject;
}

namespace Velmora::Installers {

// The settings installer: the settings record first, then the screen blocker, the game-clock
// controller and the app-wide services, in one pass.
class AppSettingsInstaller final : public engine::di::IInstaller {
public:
    // Makes a fresh screen-blocker object tree carrying a ScreenBlocker; null when it cannot.
    using Blueprint = std::function<engine::SceneObject*()>;

    static constexpr const char* s_timeScaleControllerName = "[Time Scale Controller]";
    static constexpr const char* s_screenBlockerName = "[Screen Blocker]";
    static constexpr float s_transitionDefaultDuration = 0.4f;
    static constexpr int s_targetFps = 60;
    static constexpr float s_codeVerificationTimeEditor = 5.0f;
    static constexpr float s_codeVerificationTimeDevice = 60.0f;

    // Editor data, in declaration order.
    std::shared_ptr<AppSettings> _appSettings = std::make_shared<AppSettings>();
    std::shared_ptr<AvatarDatabase> _avatarDatabase = std::make_shared<AvatarDatabase>();
    std::shared_ptr<GamesDatabase> _gamesDatabase = std::make_shared<GamesDatabase>();
    std::shared_ptr<RoomsDatabase> _roomsDatabase = std::make_shared<RoomsDatabase>();
    std::shared_ptr<GameTopicDatabase> _gameTopicDatabase = std::make_shared<GameTopicDatabase>();
    std::shared_ptr<GamesIconDatabaseScriptable> _freeGamesIconsDatabase = std::make_shared<GamesIconDatabaseScriptable>();
    // Unset: the built-in blocker.
    Blueprint _screenBlockerBlueprint;
    std::shared_ptr<CategoryesGame> _categoryesGames = std::make_shared<CategoryesGame>();
    std::shared_ptr<GamesBarDatabase> _gamesBarDatabase = std::make_shared<GamesBarDatabase>();
    SceneReference _emptySceneForGame;
    std::shared_ptr<ResolutionData::GameResolutionDataScriptableLibrary> _gameResolutionDataLibrary;
    std::shared_ptr<Performance::GamesResolutionScaleConfigScriptable> _resolutionScaleConfig;
    std::shared_ptr<AgeRangeDatabaseScriptable> _ageRangeDatabase = std::make_shared<AgeRangeDatabaseScriptable>();
    std::shared_ptr<TopicsDatabaseScriptable> _topicsDatabase = std::make_shared<TopicsDatabaseScriptable>();
    SceneReference _forParentsScene;
    SceneReference _categoryScene;
    SceneReference _debugEmptyScene;
    // The main menu's setup data, bound for the whole app until the main menu's scene binds its
    // own.
    std::shared_ptr<MainMenuViewData> _mainMenuViewData = std::make_shared<MainMenuViewData>();

    // The build constants the bindings choose by (fields so that a test can stand in for
    // another build).
    PelloMi::Utils::Environment::Store _targetStore = PelloMi::Utils::Environment::Context::TargetStore;
    bool _isEditor = PelloMi::Utils::Environment::Context::IsEditor;

    void InstallBindings(engine::di::Container& container) override;

    // A full-screen canvas above every other one whose blocking image is shown while the
    // blocker holds a request.
    static engine::SceneObject* BuildDefaultScreenBlocker();
    // The password-reset service's code verification time for the build.
    float CodeVerificationTime() const { return _isEditor ? s_codeVerificationTimeEditor : s_codeVerificationTimeDevice; }
};

} // namespace Velmora::Installers
