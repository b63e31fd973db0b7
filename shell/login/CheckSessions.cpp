/*
 * Checks the stored token again when a game finishes or the player goes back, and signs the user
 * out when the server rejects it. Both events call Check, which starts CheckRoutine; that reads
 * the token, lets one check run at a time and awaits Login. Login repeats the request until it has
 * a definite answer or runs out of retries, and passes a rejection to ShowPopApp, which closes the
 * game, logs out and opens the login scene. The coroutines share the _alive flag with the
 * component to learn of its destruction.
 */
#include "shell/login/CheckSessions.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/accounts/IApiUserService.h"
#include "shell/accounts/ILocalStorageService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/GameData.h"
#include "shell/catalogue/GameTopicDatabase.h"
#include "shell/games/IGameLoader.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/analytics/IEventsSession.h"
#include "shell/services/dialogs/NativeDialogUtils.h"

#include "apptoolkit/transition/SceneTransition.h"
#include "protocol/GameEventManager.h"

#include "engine/async/Delay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"

namespace Velmora {

namespace {
// Not owned: the first instance to start sets it, and only that instance clears it again in
// OnDestroy.
CheckSessions* s_checkSessionsInstance = nullptr;
}

CheckSessions* CheckSessions::Instance() { return s_checkSessionsInstance; }

// Each service is optional here, so the methods below test a pointer before they use it. A new use
// needs the same test.
void CheckSessions::Inject(engine::di::Container& container)
{
    _apiAuthorizationService = container.TryResolve<IApiAuthorizationService>();
    _apiUserService = container.TryResolve<IApiUserService>();
    _userAccountService = container.TryResolve<IUserAccountService>();
    _localStorageService = container.TryResolve<ILocalStorageService>();
    _screenBlocker = container.TryResolve<IScreenBlocker>();
    _internetManager = container.TryResolve<IInternetManager>();
    _maintenanceMode = container.TryResolve<IMaintenanceMode>();
    _gameTopicDatabase = container.TryResolve<GameTopicDatabase>();
    _saveUserData = container.TryResolve<SaveUserData>();
    _gameLoader = container.TryResolve<IGameLoader>();
    _analyticSession = container.TryResolve<Analytics::IEventsSession>();
}

void CheckSessions::Start()
{
    if (!s_checkSessionsInstance) {
        s_checkSessionsInstance = this;
        engine::Object::KeepAcrossSceneLoads(GetSceneObject());
    }
    GameEventManager::OnFinish().Add(this, &CheckSessions::OnHubEvent);
    GameEventManager::OnButtonBackClick().Add(this, &CheckSessions::OnHubEvent);
    // Remembered so that OnDestroy removes the handlers only if Start has added them.
    _subscribed = true;
    if (_analyticSession) {
        _analyticSession->SendTimePreviusSession();
        _analyticSession->CalculateAndSendEventPreviousSessionDuration();
    }
}

// The flag is cleared first. Coroutines that are still suspended hold their own pointer to it and
// can read it after this object is gone.
void CheckSessions::OnDestroy()
{
    *_alive = false;
    if (_subscribed) {
        GameEventManager::OnFinish().Remove(this, &CheckSessions::OnHubEvent);
        GameEventManager::OnButtonBackClick().Remove(this, &CheckSessions::OnHubEvent);
    }
    if (s_checkSessionsInstance == this) s_checkSessionsInstance = nullptr;
}

// The argument is ignored, so both pausing and resuming record the time; focus changes do the
// same.
void CheckSessions::OnApplicationPause(bool)
{
    if (_analyticSession) _analyticSession->RecordLastFocusedTime();
}

void CheckSessions::OnApplicationFocus(bool)
{
    if (_analyticSession) _analyticSession->RecordLastFocusedTime();
}

// Builds a fresh record and replaces the old one whole, so classNames and endGameType fall back to
// their defaults. Without the user data or topic service, from is false and topic is empty.
void CheckSessions::StartGame(const GameData& gameData)
{
    PlaySession session;
    session.gameID = gameData.gameId;
    session.startTime = std::chrono::system_clock::now();
    session.from = _saveUserData && _saveUserData->currentTypeRoom == TypeRoom::LearningPath;
    session.topic = _gameTopicDatabase ? _gameTopicDatabase->TopicOf(gameData.gameId) : std::string();
    session.mechanicCategory = gameData.mechanicsGame;
    playSession = std::move(session);
}

void CheckSessions::Check() { CheckRoutine().Forget(); }

engine::Task<> CheckSessions::CheckRoutine()
{
    if (!_localStorageService) co_return;
    // Copied before the first suspension, because a member cannot be read once the component may
    // have been destroyed.
    auto alive = _alive;
    auto read = _localStorageService->GetItem<std::string>("AuthToken");
    std::string token = co_await read;
    if (!*alive || token.empty()) co_return;
    // The test comes after the token read, with no suspension between it and the emplace. If two
    // calls read the token at the same time, the first to resume starts the check and the other
    // leaves.
    if (_checkTask) {
        engine::Log::Info("Check session already in progress");
        co_return;
    }
    _checkTask.emplace(Login(std::nullopt, token, 0));
    // The local copy keeps the awaited task in this coroutine's frame, even if the component and
    // its _checkTask are destroyed meanwhile.
    engine::Task<> running = *_checkTask;
    try {
        co_await running;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CheckSessions: ") + e.what());
    }
    // Runs after an error too; otherwise IsChecking would stay true and later checks would be
    // turned away.
    if (*alive) _checkTask.reset();
}

// Two counters run here: retries limits the whole check, while attempt counts the silent retries
// since the last dialog and decides when the user is asked.
engine::Task<> CheckSessions::Login(DeviceIds deviceIdsToDisconnect, std::string authToken, int attempt)
{
    auto alive = _alive;
    auto blocker = _screenBlocker;
    // The retries run as a loop, not as nested checks, and stop after MaxRetries.
    for (int retries = 0;; ++retries) {
        engine::Log::Info("Check Session");
        if (!_internetManager || !_internetManager->IsInternetWorking() || !_apiAuthorizationService) co_return;
        if (blocker) blocker->AddShowRequest(BlockTag);
        std::optional<GenericResponse<JsonObject>> envelope;
        try {
            auto request = _apiAuthorizationService->CheckTokenAsync(authToken, deviceIdsToDisconnect);
            LoginResult answer = co_await request;
            envelope = std::move(answer.response);
        } catch (...) {
            // A request that throws is not retried: the screen is released and the error goes on
            // to CheckRoutine, which logs it.
            if (blocker) blocker->RemoveShowRequest(BlockTag);
            throw;
        }
        if (!*alive) co_return;
        // An answer without a response has no status to judge, so it falls through to the retry
        // code, as does a status not handled here.
        if (envelope) {
            const int status = envelope->status;
            if (status == ErrorCodes::Ok) {
                if (blocker) blocker->RemoveShowRequest(BlockTag);
                engine::Log::Info("Check Session true!");
                co_return;
            }
            // These statuses mean that the sign-in no longer holds, so retrying is pointless and
            // the user is signed out.
            if (status == ErrorCodes::Unauthorized || status == ErrorCodes::InvalidCredential ||
                status == ErrorCodes::DeviceLimitExceeded) {
                if (blocker) blocker->RemoveShowRequest(BlockTag);
                auto popup = ShowPopApp();
                co_await popup;
                co_return;
            }
            // Maintenance ends the check but keeps the stored token, so the user stays signed in.
            if (status == ErrorCodes::ServiceDownForMaintenance) {
                if (blocker) blocker->RemoveShowRequest(BlockTag);
                if (_maintenanceMode) _maintenanceMode->AddEnableRequest(MaintenanceTag);
                co_return;
            }
        }
        // Tested after the request, so a limit of 5 allows six requests: the first one and five
        // retries.
        if (retries >= MaxRetries) {
            if (blocker) blocker->RemoveShowRequest(BlockTag);
            engine::Log::Warning("CheckSessions: no definite answer after " + std::to_string(retries) +
                                 " retries; the next finish or back checks again");
            co_return;
        }
        if (envelope && envelope->error && !envelope->error->empty()) {
            auto dialog = Native::NativeDialogUtils::ShowDialogAsync("", *envelope->error, "Retry");
            co_await dialog;
            attempt = 0;
        } else if (attempt >= _requestRetryCountOnError) {
            // With a retry count of 1 and no error text from the server, the first failure waits a
            // second and raises attempt to 1. The second failure shows this dialog and resets
            // attempt to 0, so pauses and dialogs alternate.
            auto dialog = Native::NativeDialogUtils::ShowDialogAsync("", Native::NativeDialogUtils::s_noInternetMessage, "Retry");
            co_await dialog;
            attempt = 0;
        } else {
            auto pause = engine::Tasks::Delay(1.0f, engine::DelayType::DeltaTime);
            co_await pause;
            ++attempt;
        }
        if (!*alive) co_return;
        // The next pass adds its own request at the top of the loop, so this pass's request is
        // released first.
        if (blocker) blocker->RemoveShowRequest(BlockTag);
        engine::Log::Info("Retry check Session. Attempt: " + std::to_string(attempt));
    }
}

engine::Task<> CheckSessions::ShowPopApp()
{
    auto alive = _alive;
    auto dialog = Native::NativeDialogUtils::ShowDialogAsync("", TimedOutMessage, "Sign in");
    co_await dialog;
    if (!*alive) co_return;
    // An error while closing the game is only logged, because the sign-out below must still go
    // ahead.
    try {
        if (_gameLoader && _gameLoader->IsGameLoaded()) {
            auto unload = _gameLoader->UnloadActiveGame();
            co_await unload;
        }
        // This class listens to the back event as well. During a check started by CheckRoutine,
        // _checkTask is still set, so the event does not begin a second one.
        GameEventManager::TriggerButtonBackClick();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CheckSessions: ") + e.what());
    }
    if (!*alive) co_return;
    std::optional<ApiResult<std::string>> answer;
    if (_apiUserService) {
        if (_screenBlocker) _screenBlocker->AddShowRequest(BlockTag);
        auto logout = _apiUserService->Logout();
        try {
            answer = co_await logout;
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("CheckSessions: ") + e.what());
        }
        if (_screenBlocker) _screenBlocker->RemoveShowRequest(BlockTag);
        if (!*alive) co_return;
    }
    // A failed server logout does not stop the local sign-out; it only decides what the user is
    // told. No answer, or one without a response, gives the general error dialog; a maintenance
    // status turns on maintenance mode; other failures show the server's text in a dialog that is
    // not awaited.
    if (!answer || !answer->success) {
        auto pause = engine::Tasks::Delay(0.001f, engine::DelayType::UnscaledDeltaTime);
        co_await pause;
        if (!*alive) co_return;
        if (!answer || !answer->response) Native::NativeDialogUtils::ShowUnexpectedErrorDialog(nullptr, true);
        else if (answer->response->status == ErrorCodes::ServiceDownForMaintenance) {
            if (_maintenanceMode) _maintenanceMode->AddEnableRequest(MaintenanceTag);
        } else
            Native::NativeDialogUtils::ShowDialogAsync("Login Error", answer->response->error.value_or(std::string()),
                                                       Native::NativeDialogUtils::s_OK)
                .Forget();
    }
    if (_localStorageService) {
        auto remove = _localStorageService->RemoveItem("AuthToken");
        co_await remove;
    }
    if (_userAccountService) _userAccountService->LogOut();
    // While maintenance mode is on, the current scene stays and the login scene is not opened.
    if (!(_maintenanceMode && _maintenanceMode->IsEnabled())) ChangeSceneWithTransition(_loginScene.name);
}

void CheckSessions::ChangeSceneWithTransition(const std::string& sceneName)
{
    // An empty name means that the scene reference was not set, so the error is logged and the
    // current scene stays.
    if (sceneName.empty()) {
        engine::Log::Error("CheckSessions: no login scene is set");
        return;
    }
    StartRoutine(PelloMi::SceneTransition::_instance()->LoadSceneAsyncWithTransition(sceneName, 1.0f, std::nullopt));
}

} // namespace Velmora
