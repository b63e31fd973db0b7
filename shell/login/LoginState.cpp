/*
 * Drives the sign-in screen while the flow is in this state. Entering subscribes to the screen,
 * the login service and the devices pop-up, then shows the screen; the screen's text events fill
 * the stored e-mail and password, and a click sends them to the service. The service answers by
 * event: validation errors go back to the screen, a device limit opens the pop-up, and success
 * moves the flow on. Exiting removes the subscriptions.
 */
#include "shell/login/LoginState.h"

#include "shell/layout/LoginScreenOrientationManager.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/analytics/IEventsCustom.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <exception>

namespace Velmora::StateMachine {

LoginState::LoginState(std::shared_ptr<ScreenMgr::ScreenManager> screenManager,
                       std::shared_ptr<Login::LoginScreen> loginScreen,
                       std::shared_ptr<Login::ForgotPasswordScreen> forgotPasswordScreen,
                       std::shared_ptr<Login::DevicesPopUp> devicesPopUp, std::shared_ptr<ILoginService> loginService,
                       std::shared_ptr<IScreenBlocker> screenBlocker,
                       std::shared_ptr<Analytics::IEventsButton> eventsButton,
                       std::shared_ptr<IOnboardingService> onboardingService,
                       std::shared_ptr<Analytics::IEventsCustom> eventsCustom)
    : _screenManager(std::move(screenManager)), _loginScreen(std::move(loginScreen)),
      _forgotPasswordScreen(std::move(forgotPasswordScreen)), _devicesPopUp(std::move(devicesPopUp)),
      _loginService(std::move(loginService)), _screenBlocker(std::move(screenBlocker)),
      _eventsButton(std::move(eventsButton)), _onboardingService(std::move(onboardingService)),
      _eventsCustom(std::move(eventsCustom))
{
}

engine::Task<> LoginState::Enter()
{
    // Clears handlers left from an earlier entry, so entering twice does not make one click start
    // two sign-ins.
    Unsubscribe();
    _loginScreen->LoginClicked.Add(this, &LoginState::OnLoginClicked);
    _loginScreen->ForgotPasswordClicked.Add(this, &LoginState::OnForgotPasswordClicked);
    _loginScreen->BackClicked.Add(this, &LoginState::OnBackClicked);
    // These two must be in place before the screen is shown, because enabling it reports blank
    // texts that replace the ones stored from an earlier visit.
    _loginScreen->EmailUpdated.Add(this, &LoginState::OnEmailUpdated);
    _loginScreen->PasswordUpdated.Add(this, &LoginState::OnPasswordUpdated);
    _loginScreen->DevicesDeleted.Add(this, &LoginState::OnDevicesDeleted);
    _loginService->OnLoginSucceeded().Add(this, &LoginState::OnLoginSucceeded);
    _loginService->OnDevicesExceeded().Add(this, &LoginState::OnDevicesExceeded);
    _loginService->OnEmailValidationError().Add(this, &LoginState::OnEmailValidationError);
    _loginService->OnPasswordValidationError().Add(this, &LoginState::OnPasswordValidationError);
    _devicesPopUp->CloseClicked.Add(this, &LoginState::OnCloseClicked);
    _eventsCustom->LogEvent("open_scene", "loginmenu");
    // Started without waiting: the state goes on whether or not the orientation change has
    // finished.
    LoginScreenOrientationManager::RequestDefaultOrientation().Forget();
    co_await engine::Tasks::NextFrame();
    // The screen manager finds screens by the name of their scene object, so the name is read from
    // the object rather than written out here.
    _screenManager->HideAllAndShow(_loginScreen->GetSceneObject()->Name());
}

engine::Task<> LoginState::Exit()
{
    Unsubscribe();
    co_return;
}

// Must mirror the list in Enter line by line; a handler added there and not removed here would
// still fire after the state was left.
void LoginState::Unsubscribe()
{
    _loginScreen->LoginClicked.Remove(this, &LoginState::OnLoginClicked);
    _loginScreen->ForgotPasswordClicked.Remove(this, &LoginState::OnForgotPasswordClicked);
    _loginScreen->BackClicked.Remove(this, &LoginState::OnBackClicked);
    _loginScreen->EmailUpdated.Remove(this, &LoginState::OnEmailUpdated);
    _loginScreen->PasswordUpdated.Remove(this, &LoginState::OnPasswordUpdated);
    _loginScreen->DevicesDeleted.Remove(this, &LoginState::OnDevicesDeleted);
    _loginService->OnLoginSucceeded().Remove(this, &LoginState::OnLoginSucceeded);
    _loginService->OnDevicesExceeded().Remove(this, &LoginState::OnDevicesExceeded);
    _loginService->OnEmailValidationError().Remove(this, &LoginState::OnEmailValidationError);
    _loginService->OnPasswordValidationError().Remove(this, &LoginState::OnPasswordValidationError);
    _devicesPopUp->CloseClicked.Remove(this, &LoginState::OnCloseClicked);
}

// The click handler is an ordinary function and cannot wait, so the task is let go and Login deals
// with its own errors.
void LoginState::OnLoginClicked() { Login(LoginData{"", _email, _password}, std::nullopt).Forget(); }

engine::Task<> LoginState::Login(LoginData loginData, DeviceIds devicesToDisconnect)
{
    // The local copy keeps the blocker alive and reachable after the wait, even though a
    // successful sign-in changes the state in the meantime.
    auto blocker = _screenBlocker;
    blocker->AddShowRequest(BlockTag);
    // Released on every road, an error from the sign-in included.
    try {
        auto login = _loginService->Login(std::move(devicesToDisconnect), std::move(loginData), false);
        // The result is not used, because the service's events have already reported success, bad
        // fields or too many devices. The false flag above keeps this sign-in from sending the
        // completion event.
        co_await login;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LoginState] ") + e.what());
    }
    blocker->RemoveShowRequest(BlockTag);
}

// Only the visible screen changes; the state and its subscriptions stay as they are.
void LoginState::OnForgotPasswordClicked() { _screenManager->Show(_forgotPasswordScreen->GetSceneObject()->Name()); }

void LoginState::OnBackClicked()
{
    _eventsButton->LogEventButtonClicked("back");
    PreviousState();
}

void LoginState::OnDevicesDeleted(const std::vector<std::string>& devicesToDelete)
{
    // The pop-up is closed first, then the sign-in is repeated with the stored texts and the
    // chosen ids. If the limit is still exceeded, the pop-up opens again with the new list.
    _screenManager->Hide();
    Login(LoginData{"", _email, _password}, devicesToDelete).Forget();
}

void LoginState::OnDevicesExceeded(const std::vector<Device>& devices)
{
    // The list travels as std::any holding a std::vector<Device>, so the pop-up has to cast to
    // exactly that type.
    _screenManager->Show(static_cast<ScreenMgr::BaseScreen*>(_devicesPopUp.get()), std::any(devices));
}

void LoginState::OnCloseClicked() { _screenManager->Hide(); }
void LoginState::OnEmailValidationError(const std::string& error) { _loginScreen->ShowEmailError(error); }
void LoginState::OnPasswordValidationError(const std::string& error) { _loginScreen->ShowPasswordError(error); }

void LoginState::OnLoginSucceeded(const LoginRegisterResponse&, const std::vector<Device>&)
{
    // Onboarding is marked complete before the transition, so the next state already finds it that
    // way when it is entered.
    _onboardingService->Complete();
    NextState(StateId::Onboarding);
}

} // namespace Velmora::StateMachine
