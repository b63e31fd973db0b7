#pragma once
#include "shell/scenes/SceneReference.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace Velmora {
class IApiUserService;
class IInternetManager;
class ILocalStorageService;
class ILoginService;
class IMaintenanceMode;
namespace ScreenMgr {
class ScreenManager;
}
} // namespace Velmora

namespace Velmora::Login {

class LoadingPopUp;
class SignUpScreen;
class WelcomeScreen;

enum class SignUpStep { Default = 0, Welcome = 1, Register = 3 };

// The sign-up screens' own driver: picks the first screen from the stored token and the
// unfinished registration, signs out before a new registration, and can leave for the main
// menu. A scene runs either it (enabled) or the login flow's states, never both.
class SignUpController : public engine::Behaviour, public engine::di::IInjectable {
public:
    static inline SignUpStep LoginStepToStartWith = SignUpStep::Default;
    static constexpr const char* MenuMelody = "sounds/menu-melody";

    engine::Ref<ScreenMgr::ScreenManager> _screenManager;
    engine::Ref<WelcomeScreen> _welcomeScreen;
    engine::Ref<SignUpScreen> _signUpScreen;
    engine::Ref<LoadingPopUp> _loadingPopUp;
    SceneReference _nextScene;

    void Inject(engine::di::Container& container) override;
    engine::Task<> StartWithStep(SignUpStep step);
    engine::Task<> DefaultStart();
    engine::Task<> WelcomeStart();
    engine::Task<> RegisterStart();
    engine::Task<bool> LogOutIfNeeded();
    void SkipAndGoToMainMenu();
    void GoToMainMenu();
    void ChangeSceneWithTransition(int buildIndex);
    void CleanUpBeforeUnload() { _welcomeScreen = nullptr; }

    const char* TypeName() const override { return "SignUpController"; }
    template <class V>
    void Fields(V& v)
    {
        v("_screenManager", _screenManager)("_welcomeScreen", _welcomeScreen)("_signUpScreen", _signUpScreen)(
            "_loadingPopUp", _loadingPopUp)("_nextScene", _nextScene.buildIndex);
    }

protected:
    void Start() override { StartRoutineTask().Forget(); }

private:
    engine::Task<> StartRoutineTask();
    engine::Task<> Skip();
    void Show(const char* name);

    std::shared_ptr<ILocalStorageService> _localStorageService;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IMaintenanceMode> _maintenanceMode;
    std::shared_ptr<IApiUserService> _apiUserService;
    std::shared_ptr<ILoginService> _loginService;
    int _fadeListener = 0;
    // The fade's listener lives as long as the controller.
    std::shared_ptr<void> _fadeListenerKeep;
};

} // namespace Velmora::Login
