/*
 * Declares a screen whose references are filled in from outside and whose public events are its
 * only way to report to the flow. The widgets and the devices pop-up call private handlers, which
 * update the button or field and raise the matching event, so a subscriber never needs to touch a
 * widget.
 */
#pragma once
#include "shell/accounts/GenericResponse.h"
#include "shell/accounts/LoginRegisterResponse.h"
#include "shell/screens/SlideScreen.h"

#include "engine/core/Event.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace Velmora::Analytics {
class IEventsButton;
}

namespace Velmora::Login {

class DevicesPopUp;
class KeyboardController;
class UIInputViewModel;

// The sign-in screen: e-mail and password, sign in, forgot password and back. It only gates its
// button and shows errors; the login state keeps the texts it reports and signs in.
class LoginScreen : public ScreenMgr::SlideScreen, public engine::di::IInjectable {
public:
    // Any of these references may be empty: the code tests each one before use and skips the part
    // that depends on it.
    engine::Ref<engine::Button> _buttonBack;
    engine::Ref<engine::Button> _buttonLogin;
    engine::Ref<engine::Button> _buttonForgotPassword;
    engine::Ref<UIInputViewModel> _inputFieldEmail;
    engine::Ref<UIInputViewModel> _inputFieldPassword;
    engine::Ref<DevicesPopUp> _devicesPopUp;
    engine::Ref<KeyboardController> _keyboardController;

    engine::Event<> LoginClicked;
    engine::Event<> ForgotPasswordClicked;
    engine::Event<> BackClicked;
    // Passes on the ids reported by the devices pop-up, so subscribers need only this screen.
    engine::Event<const std::vector<std::string>&> DevicesDeleted;
    // Raised on each edit with the full text, and once with a blank text each time the screen is
    // enabled.
    engine::Event<const std::string&> EmailUpdated;
    engine::Event<const std::string&> PasswordUpdated;

    void Construct(std::shared_ptr<Analytics::IEventsButton> analyticsButton);
    void Inject(engine::di::Container& container) override;
    void ShowEmailError(const std::string& error);
    void ShowPasswordError(const std::string& error);
    static void LogLoginRegisterResponse(const GenericResponse<LoginRegisterResponse>& response);

    const char* TypeName() const override { return "LoginScreen"; }
    // Visits the base class's fields first, then the references by name; a new reference must be
    // added here to be visited too.
    template <class V>
    void Fields(V& v)
    {
        SlideScreen::Fields(v);
        v("_buttonBack", _buttonBack)("_buttonLogin", _buttonLogin)("_buttonForgotPassword", _buttonForgotPassword)(
            "_inputFieldEmail", _inputFieldEmail)("_inputFieldPassword", _inputFieldPassword)(
            "_devicesPopUp", _devicesPopUp)("_keyboardController", _keyboardController);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLogin();
    void OnBack() { BackClicked.Raise(); }
    void OnForgotPassword();
    void OnEmailChanged(const std::string& text);
    void OnPasswordChanged(const std::string& text);
    void OnDevicesDeleted(const std::vector<std::string>& ids) { DevicesDeleted.Raise(ids); }
    void UpdateLoginButton();

    std::shared_ptr<Analytics::IEventsButton> _analyticsButton;
    // Set by the first Start and never reset, because the listeners stay attached while the screen
    // is hidden and shown.
    bool _wired = false;
};

} // namespace Velmora::Login
