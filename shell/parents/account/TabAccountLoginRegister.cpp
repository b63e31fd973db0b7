/*
 * Runs sign-in and registration from two typed fields and turns the services' events into screen
 * changes. A click reads the fields and starts a coroutine that is not awaited; its outcome comes
 * back through the events subscribed in OnEnable, not as a return value. Success leads to the main
 * tab, validation errors are shown at the fields, and too many devices open the pop-up. That last
 * path needs _pendingLogin, which carries the typed data from the first attempt to the second.
 * Injection has to come before OnEnable, as a service that is null there gets no subscriptions.
 */
#include "shell/parents/account/TabAccountLoginRegister.h"

#include "shell/login/ILoginService.h"
#include "shell/login/IRegistrationService.h"
#include "shell/login/DevicesPopUp.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/parents/account/AccountReplies.h"
#include "shell/parents/account/TabAccount.h"
#include "shell/screens/ScreenManager.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/ScreenBlockRequest.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"

namespace Velmora::Parents {

void TabAccountLoginRegister::Construct(std::shared_ptr<IInternetManager> internetManager,
                                        std::shared_ptr<ILoginService> loginService,
                                        std::shared_ptr<IRegistrationService> registrationService,
                                        std::shared_ptr<ScreenMgr::ScreenManager> screenManager,
                                        std::shared_ptr<IScreenBlocker> screenBlocker)
{
    _internetManager = std::move(internetManager);
    _loginService = std::move(loginService);
    _registrationService = std::move(registrationService);
    _screenManager = std::move(screenManager);
    _screenBlocker = std::move(screenBlocker);
}

void TabAccountLoginRegister::Inject(engine::di::Container& container)
{
    // TryResolve may leave a pointer null. The login service, the registration service and the
    // screen manager are therefore tested before they are called.
    Construct(container.TryResolve<IInternetManager>(), container.TryResolve<ILoginService>(),
              container.TryResolve<IRegistrationService>(), container.TryResolve<ScreenMgr::ScreenManager>(),
              container.TryResolve<IScreenBlocker>());
}

void TabAccountLoginRegister::Start()
{
    if (auto* b = _loginButton.Get()) b->OnClick().AddListener(this, &TabAccountLoginRegister::OnLogin);
    if (auto* b = _registerButton.Get()) b->OnClick().AddListener(this, &TabAccountLoginRegister::OnRegister);
    if (auto* b = _resetPasswordButton.Get()) b->OnClick().AddListener(this, &TabAccountLoginRegister::OnRestartPassword);
}

void TabAccountLoginRegister::OnEnable()
{
    // Each Add here has a Remove in OnDisable with the same object and method. Keep the two lists
    // in step: a handler missing there stays subscribed while the tab is disabled, and is added
    // once more at the next enabling.
    if (auto* popup = _devicesPopUp.Get()) {
        popup->CloseClicked.Add(this, &TabAccountLoginRegister::OnDevicesPopupClose);
        popup->DevicesDeleted.Add(this, &TabAccountLoginRegister::OnDevicesDeleted);
    }
    if (_loginService) {
        _loginService->OnLoginSucceeded().Add(this, &TabAccountLoginRegister::OnLoginSucceeded);
        _loginService->OnEmailValidationError().Add(this, &TabAccountLoginRegister::OnEmailValidationError);
        _loginService->OnPasswordValidationError().Add(this, &TabAccountLoginRegister::OnPasswordValidationError);
        _loginService->OnDevicesExceeded().Add(this, &TabAccountLoginRegister::OnDevicesExceeded);
    }
    if (_registrationService) {
        _registrationService->RegistrationCompleted().Add(this, &TabAccountLoginRegister::OnRegistrationCompleted);
        _registrationService->EmailValidationErrorOccured().Add(this, &TabAccountLoginRegister::OnEmailValidationError);
        _registrationService->PasswordValidationErrorOccured().Add(this,
                                                                   &TabAccountLoginRegister::OnPasswordValidationError);
        _registrationService->LoginRequested().Add(this, &TabAccountLoginRegister::OnLoginRequested);
    }
}

void TabAccountLoginRegister::OnDisable()
{
    if (auto* popup = _devicesPopUp.Get()) {
        popup->CloseClicked.Remove(this, &TabAccountLoginRegister::OnDevicesPopupClose);
        popup->DevicesDeleted.Remove(this, &TabAccountLoginRegister::OnDevicesDeleted);
    }
    if (_loginService) {
        _loginService->OnLoginSucceeded().Remove(this, &TabAccountLoginRegister::OnLoginSucceeded);
        _loginService->OnEmailValidationError().Remove(this, &TabAccountLoginRegister::OnEmailValidationError);
        _loginService->OnPasswordValidationError().Remove(this, &TabAccountLoginRegister::OnPasswordValidationError);
        _loginService->OnDevicesExceeded().Remove(this, &TabAccountLoginRegister::OnDevicesExceeded);
    }
    if (_registrationService) {
        _registrationService->RegistrationCompleted().Remove(this, &TabAccountLoginRegister::OnRegistrationCompleted);
        _registrationService->EmailValidationErrorOccured().Remove(this, &TabAccountLoginRegister::OnEmailValidationError);
        _registrationService->PasswordValidationErrorOccured().Remove(
            this, &TabAccountLoginRegister::OnPasswordValidationError);
        _registrationService->LoginRequested().Remove(this, &TabAccountLoginRegister::OnLoginRequested);
    }
}

void TabAccountLoginRegister::Reset()
{
    // The field and _pendingLogin can both hold a password, so both are cleared. The typed e-mail
    // address is not touched here.
    EmptyPassword();
    _pendingLogin.reset();
    AccountScreen::Reset();
}

void TabAccountLoginRegister::EmptyPassword() { AccountReplies::EmptyText(_passwordField.Get()); }

bool TabAccountLoginRegister::Offline() const { return AccountReplies::Offline(_internetManager); }

LoginData TabAccountLoginRegister::TypedLogin() const
{
    LoginData data;
    data.Email = AccountReplies::TextOf(_emailField.Get());
    data.Password = AccountReplies::TextOf(_passwordField.Get());
    return data;
}

void TabAccountLoginRegister::OnLogin()
{
    if (Offline()) return;
    // TypedLogin runs before the body of Login, which empties the password field. The std::nullopt
    // says that this first attempt names no devices to disconnect.
    Login(TypedLogin(), std::nullopt).Forget();
}

// Both parameters are taken by value, so they live in the coroutine's frame and outlast the
// caller's variables, such as the uuids reference in OnDevicesDeleted.
engine::Task<> TabAccountLoginRegister::Login(LoginData loginData, DeviceIds devicesToDisconnect)
{
    engine::Ref<TabAccountLoginRegister> self(this);
    auto login = _loginService;
    if (!login) co_return;
    // The copy must be made before loginData is moved from below, and before the field is emptied.
    // Afterwards it is what a second attempt from the devices pop-up signs in with.
    _pendingLogin = loginData;
    EmptyPassword();
    try {
        // The block lives as long as this scope: it is destroyed when the await ends, and also
        // when it throws, before the catch body runs.
        ScreenBlockRequest block(_screenBlocker, s_screenBlockRequest);
        co_await login->Login(std::move(devicesToDisconnect), std::move(loginData), false);
    } catch (const std::exception& e) {
        // The task is started with Forget, so the exception is logged and ends here. _pendingLogin
        // stays set after a failure, until the next attempt replaces it or it is reset.
        engine::Log::Error(std::string("[TabAccount] sign-in failed: ") + e.what());
    }
}

void TabAccountLoginRegister::OnRegister()
{
    if (Offline()) return;
    Register().Forget();
}

engine::Task<> TabAccountLoginRegister::Register()
{
    engine::Ref<TabAccountLoginRegister> self(this);
    auto registration = _registrationService;
    if (!registration) co_return;
    // A copy in the coroutine's frame, so edits to the fields during the call do not change what
    // is being registered.
    const auto typed = TypedLogin();
    try {
        ScreenBlockRequest block(_screenBlocker, s_screenBlockRequest);
        co_await registration->RegisterAsync(typed.Email, typed.Password, nullptr, nullptr);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[TabAccount] registration failed: ") + e.what());
    }
    // The password is emptied after the call, not before as in Login: should LoginRequested arrive
    // while RegisterAsync runs, OnLogin reads the field again and needs it filled. This line is
    // also reached after a logged exception. The screen may be gone by now, hence the access
    // through self.
    if (auto* screen = self.Get()) screen->EmptyPassword();
}

void TabAccountLoginRegister::OnRestartPassword()
{
    if (auto* tab = _tabAccount.Get()) tab->GoToState(TabAccountState::ResetPasswordEmail);
}

void TabAccountLoginRegister::OnDevicesPopupClose()
{
    // Closing without a choice gives up the sign-in, so the held password goes too.
    _pendingLogin.reset();
    if (_screenManager) _screenManager->Hide();
}

void TabAccountLoginRegister::OnDevicesDeleted(const std::vector<std::string>& uuids)
{
    if (_screenManager) _screenManager->Hide();
    // The password field was emptied by the first attempt, so the held data comes first and the
    // fields are just the fallback. With one uuid chosen, Login gets the same e-mail and password
    // plus a list of one. value_or copies, and Login stores the data anew, so a further
    // OnDevicesExceeded can be answered in the same way.
    Login(_pendingLogin.value_or(TypedLogin()), uuids).Forget();
}

void TabAccountLoginRegister::OnLoginSucceeded(const LoginRegisterResponse&, const std::vector<Device>&)
{
    // Dropped before the tab changes, so no password stays behind once the account is signed in.
    _pendingLogin.reset();
    if (auto* tab = _tabAccount.Get()) tab->GoToState(TabAccountState::Main);
}

void TabAccountLoginRegister::OnRegistrationCompleted()
{
    if (auto* tab = _tabAccount.Get()) tab->GoToState(TabAccountState::Main);
}

void TabAccountLoginRegister::OnEmailValidationError(const std::string& message)
{
    if (auto* field = _emailField.Get()) field->ShowError(message);
}

void TabAccountLoginRegister::OnPasswordValidationError(const std::string& message)
{
    if (auto* field = _passwordField.Get()) field->ShowError(message);
}

void TabAccountLoginRegister::OnDevicesExceeded(const std::vector<Device>& devices)
{
    auto* popup = _devicesPopUp.Get();
    if (!popup) return;
    // The pop-up gets its devices before it is shown. The screen manager finds it by its scene
    // object's name, so that name has to match a screen it knows.
    popup->Init(devices);
    if (_screenManager) _screenManager->HideAllAndShow(popup->GetSceneObject()->Name());
}

// The registration service asks for a sign-in instead; it takes the same path as a click, offline
// check included.
void TabAccountLoginRegister::OnLoginRequested() { OnLogin(); }

} // namespace Velmora::Parents
