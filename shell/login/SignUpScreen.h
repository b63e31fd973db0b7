/*
 * Declares the sign-up form and the stored marker of an unfinished registration. The screen
 * collects input and reports clicks but creates no account itself: its events carry no data, so a
 * listener reads Email and Password and can answer through ShowEmailError and ShowPasswordError.
 */
#pragma once
#include "shell/screens/SlideScreen.h"

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class Toggle;
} // namespace engine

namespace Velmora {
class ILocalStorageService;
}

namespace Velmora::Login {

class KeyboardController;
class UIInputViewModel;

// An unfinished registration, as far as it got; kept under "IsRegisterInProgress".
enum class RegistrationStep { NONE = 0, CreateAccount = 2, CreateProfile = 3 };

// The e-mail and password of a new account, behind the terms-agreement toggle.
class SignUpScreen : public ScreenMgr::SlideScreen, public engine::di::IInjectable {
public:
    // SignUpController reads this key on a default start and removes it on skip. Changing the text
    // would leave steps already stored under the old key unread.
    static constexpr const char* RegisterInProgressKey = "IsRegisterInProgress";

    engine::Ref<engine::Button> _buttonSubmit;
    engine::Ref<engine::Button> _loginButton;
    // Governed by the terms toggle alone, while _buttonSubmit depends on the two texts.
    engine::Ref<engine::CanvasGroup> _canvasGroupButtonSend;
    engine::Ref<engine::Toggle> termsAgreementToggle;
    engine::Ref<KeyboardController> _keyboardController;
    engine::Ref<UIInputViewModel> _inputFieldEmail;
    engine::Ref<UIInputViewModel> _inputFieldPassword;
    engine::Event<> LoginRequested;
    engine::Event<> SubmitClicked;

    // Takes the storage directly; Inject resolves it from the container and forwards to this
    // method.
    void Construct(std::shared_ptr<ILocalStorageService> localStorageService);
    void Inject(engine::di::Container& container) override;
    std::string Email() const;
    std::string Password() const;
    void ShowEmailError(const std::string& message);
    void ShowPasswordError(const std::string& message);

    const char* TypeName() const override { return "SignUpScreen"; }
    template <class V>
    void Fields(V& v)
    {
        SlideScreen::Fields(v);
        v("_buttonSubmit", _buttonSubmit)("_loginButton", _loginButton)("_canvasGroupButtonSend", _canvasGroupButtonSend)(
            "termsAgreementToggle", termsAgreementToggle)("_keyboardController", _keyboardController)(
            "_inputFieldEmail", _inputFieldEmail)("_inputFieldPassword", _inputFieldPassword);
    }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void SetSendGroup(bool on);
    void UpdateSubmitButton();
    engine::Task<> MarkInProgress();

    // May be null: the progress is then not stored, but the submit button is still updated.
    std::shared_ptr<ILocalStorageService> _localStorageService;
    // Set by the first Start and not reset, so the listeners are attached once per screen.
    bool _wired = false;
};

} // namespace Velmora::Login
