/*
 * Declares the state that answers to StateId::Login. Text events leave their last value in two
 * string members, while Login takes its credentials and the devices to disconnect as arguments, so
 * the same coroutine can serve an attempt with or without devices to drop. Enter and Exit are
 * tasks to be awaited; Dispose is synchronous and does nothing beyond unsubscribing.
 */
#pragma once
#include "shell/accounts/Device.h"
#include "shell/login/ILoginService.h"
#include "shell/login/IOnboardingService.h"
#include "shell/login/DevicesPopUp.h"
#include "shell/login/ForgotPasswordScreen.h"
#include "shell/login/LoginScreen.h"
#include "shell/login/StateBase.h"

#include "engine/di/Deps.h"

namespace Velmora {
// Only named through pointers and the dependency list below, so the full definition is not needed
// here.
class IScreenBlocker;
namespace Analytics {
class IEventsCustom;
}
} // namespace Velmora

namespace Velmora::StateMachine {

// The sign-in screen: the typed e-mail and password are kept here and signed in under the
// screen block "LoginState"; the device limit opens the devices pop-up.
class LoginState final : public StateBase<StateId> {
public:
    static constexpr const char* BlockTag = "LoginState";

    using Dependencies =
        engine::di::Deps<ScreenMgr::ScreenManager, Login::LoginScreen, Login::ForgotPasswordScreen, Login::DevicesPopUp,
                         ILoginService, IScreenBlocker, Analytics::IEventsButton, IOnboardingService,
                         Analytics::IEventsCustom>;
    // The parameters follow the order of the Dependencies list; keep the two in step when one is
    // added or moved.
    LoginState(std::shared_ptr<ScreenMgr::ScreenManager> screenManager, std::shared_ptr<Login::LoginScreen> loginScreen,
               std::shared_ptr<Login::ForgotPasswordScreen> forgotPasswordScreen,
               std::shared_ptr<Login::DevicesPopUp> devicesPopUp, std::shared_ptr<ILoginService> loginService,
               std::shared_ptr<IScreenBlocker> screenBlocker, std::shared_ptr<Analytics::IEventsButton> eventsButton,
               std::shared_ptr<IOnboardingService> onboardingService,
               std::shared_ptr<Analytics::IEventsCustom> eventsCustom);

    StateId Id() const override { return StateId::Login; }
    engine::Task<> Enter() override;
    engine::Task<> Exit() override;
    void Dispose() override { Unsubscribe(); }
    // Both arguments are taken by value, so the coroutine owns its copies and the caller's may
    // change or go away while it is suspended.
    engine::Task<> Login(LoginData loginData, DeviceIds devicesToDisconnect);

private:
    void Unsubscribe();
    void OnLoginClicked();
    void OnForgotPasswordClicked();
    void OnBackClicked();
    void OnEmailUpdated(const std::string& text) { _email = text; }
    void OnPasswordUpdated(const std::string& text) { _password = text; }
    void OnDevicesDeleted(const std::vector<std::string>& devicesToDelete);
    void OnDevicesExceeded(const std::vector<Device>& devices);
    void OnCloseClicked();
    void OnEmailValidationError(const std::string& error);
    void OnPasswordValidationError(const std::string& error);
    // Takes the same two parameters as the handler OnboardingService puts on the login service's
    // success event, which finishes the onboarding.
    void OnLoginSucceeded(const LoginRegisterResponse& response, const std::vector<Device>& devices);

    std::shared_ptr<ScreenMgr::ScreenManager> _screenManager;
    std::shared_ptr<Login::LoginScreen> _loginScreen;
    std::shared_ptr<Login::ForgotPasswordScreen> _forgotPasswordScreen;
    std::shared_ptr<Login::DevicesPopUp> _devicesPopUp;
    std::shared_ptr<ILoginService> _loginService;
    std::shared_ptr<IScreenBlocker> _screenBlocker;
    std::shared_ptr<Analytics::IEventsButton> _eventsButton;
    std::shared_ptr<IOnboardingService> _onboardingService;
    std::shared_ptr<Analytics::IEventsCustom> _eventsCustom;
    // Hold whatever the two update handlers were last given, and are empty until the first update.
    std::string _email;
    std::string _password;
};

} // namespace Velmora::StateMachine
