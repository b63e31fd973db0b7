/*
 * Chooses the first sign-up screen and handles leaving for the next scene. The start routine
 * checks the connection, starts the music and runs the routine for LoginStepToStartWith; the
 * default one decides from the stored AuthToken and, if that is empty, from the stored
 * registration step. Registering and skipping both go through LogOutIfNeeded, behind the loading
 * pop-up where one is assigned. Leaving ends in ChangeSceneWithTransition, which loads the scene
 * behind a fade and sets the orientation once the fade ends.
 */
#include "shell/login/SignUpController.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/accounts/IApiUserService.h"
#include "shell/accounts/ILocalStorageService.h"
#include "shell/login/ILoginService.h"
#include "shell/layout/LoginScreenOrientationManager.h"
#include "shell/login/LoadingPopUp.h"
#include "shell/login/SignUpScreen.h"
#include "shell/login/WelcomeScreen.h"
#include "shell/scenes/CotaskManager.h"
#include "shell/screens/ScreenManager.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/dialogs/NativeDialogUtils.h"

#include "apptoolkit/sound/BackgroundMusic.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"

#include <filesystem>
#include <stdexcept>

namespace Velmora::Login {

using Native::NativeDialogUtils;

// Must run before the start routine, which uses these services without checking them for null.
void SignUpController::Inject(engine::di::Container& container)
{
    _localStorageService = container.Resolve<ILocalStorageService>();
    _internetManager = container.Resolve<IInternetManager>();
    _maintenanceMode = container.Resolve<IMaintenanceMode>();
    _apiUserService = container.Resolve<IApiUserService>();
    _loginService = container.Resolve<ILoginService>();
}

void SignUpController::Show(const char* which)
{
    auto* manager = _screenManager.Get();
    if (!manager) return;
    // Only the exact text "welcome" picks the welcome screen; any other text means the sign-up
    // screen. The casts give both branches one common type.
    engine::Behaviour* screen = std::string(which) == "welcome" ? static_cast<engine::Behaviour*>(_welcomeScreen.Get())
                                                                 : static_cast<engine::Behaviour*>(_signUpScreen.Get());
    if (screen) manager->ShowScreen(screen->GetSceneObject()->Name(), {}, false);
}

engine::Task<> SignUpController::StartRoutineTask()
{
    // Start does not await this task, so exceptions from the steps are logged here instead of
    // reaching a caller.
    try {
        // Without a connection the controller leaves at once, before any music or sign-up screen.
        if (!_internetManager->IsInternetWorking()) {
            GoToMainMenu();
            co_return;
        }
        KernUtils::SoundManager::Audio::BackgroundMusic::PlayMainMenuBackgroundMusic(MenuMelody);
        auto run = StartWithStep(LoginStepToStartWith);
        co_await run;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[SignUpController] ") + e.what());
    }
}

engine::Task<> SignUpController::StartWithStep(SignUpStep step)
{
    switch (step) {
    case SignUpStep::Default: return DefaultStart();
    case SignUpStep::Welcome: return WelcomeStart();
    case SignUpStep::Register: return RegisterStart();
    }
    // Reached only by a number outside the enum, such as 2, which lies unused between Welcome (1)
    // and Register (3). This function is not a coroutine, so it throws at the call itself, not at
    // the co_await.
    throw std::logic_error(std::to_string(int(step)));
}

engine::Task<> SignUpController::DefaultStart()
{
    engine::Log::Info("DefaultStart");
    // This copy of the shared pointer keeps the storage service alive while the reads are
    // suspended.
    auto storage = _localStorageService;
    auto readToken = storage->GetItem<std::string>("AuthToken");
    const std::string token = co_await readToken;
    if (token.empty()) {
        auto readStep = storage->GetItem<RegistrationStep>(SignUpScreen::RegisterInProgressKey, RegistrationStep::NONE);
        const RegistrationStep step = co_await readStep;
        switch (step) {
        case RegistrationStep::NONE: co_return;
        case RegistrationStep::CreateAccount: {
            auto start = RegisterStart();
            co_await start;
            co_return;
        }
        // Creating a profile needs a signed-in user, which the empty token has already ruled out,
        // so this step is logged and no screen is shown.
        case RegistrationStep::CreateProfile:
            engine::Log::Error("Cannot proceed to profile screen - user is not logged in!");
            co_return;
        }
        throw std::logic_error(std::to_string(int(step)));
    }
    // A stored token is tried first; the welcome screen appears only if that login answers false.
    auto login = _loginService->Login(std::nullopt, token, false);
    if (!co_await login) Show("welcome");
}

engine::Task<> SignUpController::WelcomeStart()
{
    engine::Log::Info("WelcomeStart");
    Show("welcome");
    co_return;
}

engine::Task<> SignUpController::RegisterStart()
{
    engine::Log::Info("RegisterStart");
    if (auto* loading = _loadingPopUp.Get()) {
        // The logout task is handed to the pop-up, which returns its result, so the wait covers
        // the request and any dialog that follows it.
        auto run = loading->RunWithLoading(LogOutIfNeeded());
        co_await run;
    } else {
        auto run = LogOutIfNeeded();
        co_await run;
    }
    Show("signup");
}

// Answers true when no token is stored or the logout succeeds, and false otherwise. Failures are
// tested from the specific to the general: maintenance status, then a non-empty error text from
// the response, then the generic dialog. An answer without a response therefore falls through to
// the generic dialog.
engine::Task<bool> SignUpController::LogOutIfNeeded()
{
    auto readToken = _localStorageService->GetItem<std::string>("AuthToken");
    const std::string token = co_await readToken;
    if (token.empty()) co_return true;
    auto request = _apiUserService->Logout();
    auto answer = co_await request;
    if (answer.success) co_return true;
    if (answer.response && answer.response->status == ErrorCodes::ServiceDownForMaintenance) {
        _maintenanceMode->AddEnableRequest("LogOutIfNeeded");
        co_return false;
    }
    if (answer.response && answer.response->error && !answer.response->error->empty()) {
        // Awaited, so the caller gets its answer only after the dialog's task has finished.
        auto alert = NativeDialogUtils::ShowDialogAsync("", *answer.response->error, NativeDialogUtils::s_OK);
        co_await alert;
        co_return false;
    }
    auto alert = NativeDialogUtils::ShowUnexpectedErrorDialogAsync(true);
    co_await alert;
    co_return false;
}

void SignUpController::SkipAndGoToMainMenu() { Skip().Forget(); }

engine::Task<> SignUpController::Skip()
{
    // Tested after the last await, so the scene change is skipped if the controller has been
    // destroyed by then.
    engine::Ref<SignUpController> self(this);
    // Removed before the logout, so an abandoned registration is not picked up by a later default
    // start even if the logout fails.
    auto removal = _localStorageService->RemoveItem(SignUpScreen::RegisterInProgressKey);
    co_await removal;
    bool loggedOut = false;
    if (auto* loading = _loadingPopUp.Get()) {
        auto run = loading->RunWithLoading(LogOutIfNeeded());
        loggedOut = co_await run;
    } else {
        auto run = LogOutIfNeeded();
        loggedOut = co_await run;
    }
    // A failed logout is logged but does not keep the user from leaving.
    if (!loggedOut) engine::Log::Error("Failed to logout!");
    if (self) GoToMainMenu();
}

void SignUpController::GoToMainMenu() { ChangeSceneWithTransition(_nextScene.buildIndex); }

void SignUpController::ChangeSceneWithTransition(int buildIndex)
{
    _welcomeScreen = nullptr;
    const std::string* path = engine::Engine::Current().GetRegistry().SceneNameAt(buildIndex);
    if (!path) {
        engine::Log::Error("[SignUpController] no scene at build index " + std::to_string(buildIndex));
        return;
    }
    // Folders and extension are cut off: "scenes/Menu.scene" becomes "Menu".
    const std::string name = std::filesystem::path(*path).stem().string();
    auto* transition = PelloMi::SceneTransition::_instance();
    if (!transition) return;
    // Shared by copies of the delegate, so the orientation is set once even if the fade event
    // fires again.
    auto handled = std::make_shared<bool>(false);
    engine::Ref<PelloMi::SceneTransition> ref(transition);
    auto listener = std::make_shared<engine::Delegate<float>>();
    // The delegate lives inside the object that listener owns; capturing the shared pointer itself
    // would make it own itself and never be freed.
    std::weak_ptr<engine::Delegate<float>> weak = listener;
    *listener = engine::Delegate<float>([ref, weak, handled](float) {
        if (*handled) return;
        *handled = true;
        if (auto* t = ref.Get(); t && weak.lock()) t->FadeEnded().Remove(*weak.lock());
        if (auto* orientation = LoginScreenOrientationManager::Instance()) orientation->SetOrientationMainMenu();
    });
    // Subscribed before the load starts, so the end of the fade cannot come before the listener is
    // there.
    transition->FadeEnded().Add(*listener);
    _fadeListener = 1;
    // Keeps the delegate alive after this function returns; otherwise weak.lock() would give null
    // and the listener could not remove itself.
    _fadeListenerKeep = listener;
    CotaskManager::Start(transition->LoadSceneAsyncWithTransition(name, 1.0f));
}

} // namespace Velmora::Login
