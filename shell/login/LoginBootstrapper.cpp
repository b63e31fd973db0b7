/*
 * Puts the login scene's screens into the container and registers the factory that makes the scene
 * controller. InstallBindings only records the bindings; the factory runs later, creates the
 * onboarding steps, the states and the machine from the finished container, and leaves the machine
 * with the bootstrapper. OnDestroy then disposes of it.
 */
#include "shell/login/LoginBootstrapper.h"

#include "shell/accounts/ILocalStorageService.h"
#include "shell/login/ILoginService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/login/AutoLoginState.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/scenes/ITransition.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/analytics/IEventsButton.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/login/AutoLoginToOnboardingState.h"
#include "shell/login/DevicesPopUp.h"
#include "shell/login/EnterChildNameScreen.h"
#include "shell/login/ForgotPasswordScreen.h"
#include "shell/login/LoginSceneController.h"
#include "shell/login/LoginScreen.h"
#include "shell/login/LoginState.h"
#include "shell/login/MenuState.h"
#include "shell/login/OnboardingState.h"
#include "shell/login/OnboardingSteps.h"
#include "shell/login/RegistrationState.h"
#include "shell/login/SelectChildAgeScreen.h"
#include "shell/login/SelectChildAvatarScreen.h"
#include "shell/login/SelectTopicsScreen.h"
#include "shell/login/SignUpController.h"
#include "shell/login/SignUpScreen.h"
#include "shell/login/WelcomeScreen.h"
#include "shell/login/WelcomeState.h"
#include "shell/screens/ScreenManager.h"
#include "shell/statemachine/StateMachine.h"

#include "engine/di/Container.h"

namespace Velmora::StateMachine {

namespace {
// An empty reference is skipped without an error, so its type stays unbound and the gap shows only
// when something asks the container for it.
template <class T>
void BindScreen(engine::di::Container& container, const engine::Ref<T>& object)
{
    if (auto* o = object.Get()) container.Bind<T>().FromInstance(*o);
}
} // namespace

void LoginBootstrapper::InstallBindings(engine::di::Container& container)
{
    BindScreen(container, _screenManager);
    BindScreen(container, _signUpController);
    BindScreen(container, _signUpScreen);
    BindScreen(container, _loginScreen);
    BindScreen(container, _forgotPasswordScreen);
    BindScreen(container, _welcomeScreen);
    BindScreen(container, _selectChildAgeScreen);
    BindScreen(container, _enterChildNameScreen);
    BindScreen(container, _selectChildAvatarScreen);
    BindScreen(container, _selectTopicsScreen);
    BindScreen(container, _devicesPopUp);

    // The states are made once every installer of the scene has bound its part, when the
    // controller is made at the container's build.
    engine::Ref<LoginBootstrapper> self(this);
    // AsSingle keeps one controller, so the states and the machine are made once. NonLazy has it
    // made at the build, without waiting for somebody to ask for it.
    container.Bind<ILoginSceneController, LoginSceneController>()
        .FromMethod([self](engine::di::Container& c) {
            using namespace Onboarding;
            // The steps are made first because OnboardingState takes them as an argument of its
            // own, next to what the container supplies.
            OnboardingState::Steps steps{c.Instantiate<OnboardingAgeState>(), c.Instantiate<OnboardingTopicsState>(),
                                         c.Instantiate<OnboardingNameState>(), c.Instantiate<OnboardingAvatarState>()};
            std::vector<std::shared_ptr<IState<StateId>>> states{
                c.Instantiate<AutoLoginState>(),  c.Instantiate<AutoLoginToOnboardingState>(),
                c.Instantiate<RegistrationState>(), c.Instantiate<WelcomeState>(),
                c.Instantiate<LoginState>(),       c.Instantiate<OnboardingState>(steps),
                c.Instantiate<MenuState>()};
            auto machine = std::make_shared<StateMachine<StateId>>(states);
            // The handle is checked because the factory runs after InstallBindings has returned; a
            // bare this could be gone by then.
            if (auto* bootstrapper = self.Get()) bootstrapper->_stateMachine = machine;
            return std::make_shared<LoginSceneController>(machine);
        })
        .AsSingle()
        .NonLazy();
}

void LoginBootstrapper::OnDestroy()
{
    // Disposed of explicitly, since the controller was given the same shared pointer and dropping
    // this one need not end the machine. The pointer is null when the factory never ran.
    if (_stateMachine) _stateMachine->Dispose();
    _stateMachine.reset();
}

} // namespace Velmora::StateMachine
