#pragma once
#include "shell/accounts/IApiAuthorizationService.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneReference.h"
#include "engine/di/IInjectable.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Velmora {

class GameTopicDatabase;
class IApiUserService;
class IGameLoader;
class IInternetManager;
class ILocalStorageService;
class IMaintenanceMode;
class IScreenBlocker;
class IUserAccountService;
class SaveUserData;
struct GameData;
namespace Analytics {
class IEventsSession;
}

// The game session being played.
struct PlaySession {
    std::string gameID;
    std::chrono::system_clock::time_point startTime;
    // Started from the learning path.
    bool from = false;
    std::string topic;
    std::string mechanicCategory;
    std::string classNames;
    int endGameType = 0;
};

// Checks the stored sign-in again after every finished game and every back from a game, and
// keeps the record of the game session being played. The first instance to start is kept
// across scene loads; the menus reach it through Instance().
class CheckSessions : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr const char* BlockTag = "CheckSessions.ShowPopApp";
    static constexpr const char* MaintenanceTag = "CheckSessions";
    static constexpr const char* TimedOutMessage = "Your session is timed out. Please sign in again.";
    // A check that never gets a definite answer gives up after this many retries.
    static constexpr int MaxRetries = 5;

    // The kept instance, or none.
    static CheckSessions* Instance();

    engine::SceneReference _loginScene;
    int _requestRetryCountOnError = 1;
    PlaySession playSession;

    // Opens a new play-session record for the game that has just loaded.
    void StartGame(const GameData& gameData);
    // Starts a check of the stored sign-in and returns at once.
    void Check();
    // One check with its retries.
    engine::Task<> Login(DeviceIds deviceIdsToDisconnect, std::string authToken, int attempt);
    // The rejected session: tell the parent, close the game, sign out, open the login scene.
    engine::Task<> ShowPopApp();
    void ChangeSceneWithTransition(const std::string& sceneName);
    bool IsChecking() const { return _checkTask.has_value(); }

    void Inject(engine::di::Container& container) override;

    template <class V>
    void Fields(V& v)
    {
        v("_loginScene", _loginScene)("_requestRetryCountOnError", _requestRetryCountOnError);
    }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Task<> CheckRoutine();
    void OnHubEvent() { Check(); }

    std::shared_ptr<IApiAuthorizationService> _apiAuthorizationService;
    std::shared_ptr<IApiUserService> _apiUserService;
    std::shared_ptr<IUserAccountService> _userAccountService;
    std::shared_ptr<ILocalStorageService> _localStorageService;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;
    std::shared_ptr<GameTopicDatabase> _gameTopicDatabase;
    std::shared_ptr<SaveUserData> _saveUserData;
    std::shared_ptr<IGameLoader> _gameLoader;
    std::shared_ptr<Analytics::IEventsSession> _analyticSession;
    std::optional<engine::Task<>> _checkTask;
    bool _subscribed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Velmora
