/*
 * Declares the signed-out account screen, which joins scene references, injected services and the
 * handlers between them. Clicks enter through OnLogin, OnRegister and OnRestartPassword; answers
 * enter through the handlers for service and pop-up events. Login and Register are the two
 * coroutines in between, and the handlers start them without awaiting them. One piece of state
 * outlasts a call: the sign-in kept for a second attempt with devices to disconnect.
 */
#pragma once
#include "shell/accounts/Device.h"
#include "shell/accounts/IApiAuthorizationService.h"
#include "shell/accounts/LoginData.h"
#include "shell/accounts/LoginRegisterResponse.h"
#include "shell/parents/account/AccountScreen.h"

#include "engine/async/Task.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace Velmora {
class IInternetManager;
class ILoginService;
class IRegistrationService;
class IScreenBlocker;
namespace Login {
class DevicesPopUp;
class UIInputViewModel;
} // namespace Login
namespace ScreenMgr {
class ScreenManager;
}
} // namespace Velmora

namespace Velmora::Parents {

// Signed out: sign-in and registration with e-mail and password, the start of a password
// reset, and the devices pop-up when the account has too many devices.
class TabAccountLoginRegister : public AccountScreen, public engine::di::IInjectable {
public:
    // Login and Register block the screen under this same name.
    static constexpr const char* s_screenBlockRequest = "TabAccountLoginRegister";

    // Scene references, listed in Fields below. They are read through Get and tested for null at
    // each use, so a layout without one of them loses that function and the rest goes on working.
    engine::Ref<Login::DevicesPopUp> _devicesPopUp;
    engine::Ref<engine::Button> _loginButton;
    engine::Ref<engine::Button> _registerButton;
    engine::Ref<engine::Button> _resetPasswordButton;
    engine::Ref<Login::UIInputViewModel> _emailField;
    engine::Ref<Login::UIInputViewModel> _passwordField;

    // Filled by Construct, which Inject calls; Fields does not list them.
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<ILoginService> _loginService;
    std::shared_ptr<IRegistrationService> _registrationService;
    std::shared_ptr<ScreenMgr::ScreenManager> _screenManager;
    std::shared_ptr<IScreenBlocker> _screenBlocker;

    void Construct(std::shared_ptr<IInternetManager> internetManager, std::shared_ptr<ILoginService> loginService,
                   std::shared_ptr<IRegistrationService> registrationService,
                   std::shared_ptr<ScreenMgr::ScreenManager> screenManager, std::shared_ptr<IScreenBlocker> screenBlocker);
    void Inject(engine::di::Container& container) override;
    // The password is emptied too, so that no later visit finds it typed.
    void Reset() override;

    // An empty devicesToDisconnect is a first attempt; a filled one repeats the sign-in with the
    // devices chosen in the pop-up. The typed password is emptied as soon as the attempt starts.
    engine::Task<> Login(LoginData loginData, DeviceIds devicesToDisconnect);
    void OnLogin();
    void OnRegister();
    engine::Task<> Register();
    void OnRestartPassword();
    void OnDevicesPopupClose();
    // Must stay able to work with an emptied password field, so it prefers _pendingLogin to what
    // is typed.
    void OnDevicesDeleted(const std::vector<std::string>& uuids);
    void OnLoginSucceeded(const LoginRegisterResponse& response, const std::vector<Device>& devices);
    void OnRegistrationCompleted();
    void OnEmailValidationError(const std::string& message);
    void OnPasswordValidationError(const std::string& message);
    void OnDevicesExceeded(const std::vector<Device>& devices);
    void OnLoginRequested();

    const char* TypeName() const override { return "TabAccountLoginRegister"; }
    template <class V>
    void Fields(V& v)
    {
        // The base class's fields come first. A new scene reference has to be added to the chain
        // below, or visitors will not see it.
        ScreenFields(v);
        v("_devicesPopUp", _devicesPopUp)("_loginButton", _loginButton)("_registerButton", _registerButton)(
            "_resetPasswordButton", _resetPasswordButton)("_emailField", _emailField)("_passwordField", _passwordField);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Offline() const;
    // Reads both fields as they are, without checking them; validation errors come back from the
    // services as events.
    LoginData TypedLogin() const;
    void EmptyPassword();

    // The sign-in awaiting the devices pop-up's choice; its password is held only until then.
    std::optional<LoginData> _pendingLogin;
};

} // namespace Velmora::Parents
