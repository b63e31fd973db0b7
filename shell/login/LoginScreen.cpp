/*
 * Turns widget callbacks of the sign-in screen into its own events and keeps the sign-in button in
 * step with the two text fields. Listeners are attached once in Start, each show resets the button
 * and reports blank texts, and each hide clears the fields. Errors come back from outside through
 * the two show-error methods and stay until the user edits the field concerned.
 */
#include "shell/login/LoginScreen.h"

#include "shell/login/DevicesPopUp.h"
#include "shell/login/KeyboardController.h"
#include "shell/login/LoginResponseLog.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/services/analytics/IEventsButton.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

#include <exception>

namespace Velmora::Login {

void LoginScreen::Construct(std::shared_ptr<Analytics::IEventsButton> analyticsButton)
{
    _analyticsButton = std::move(analyticsButton);
}

void LoginScreen::Inject(engine::di::Container& container)
{
    // The analytics service may be absent from the container; the pointer is then null and is
    // checked before use.
    Construct(container.TryResolve<Analytics::IEventsButton>());
}

void LoginScreen::LogLoginRegisterResponse(const GenericResponse<LoginRegisterResponse>& response)
{
    Authorization::LoginResponseLog::Write(response);
}

void LoginScreen::Start()
{
    // A second call would attach each listener again, and one click would then raise its event
    // twice.
    if (_wired) return;
    _wired = true;
    if (auto* b = _buttonLogin.Get()) b->OnClick().AddListener(this, &LoginScreen::OnLogin);
    if (auto* b = _buttonBack.Get()) b->OnClick().AddListener(this, &LoginScreen::OnBack);
    if (auto* b = _buttonForgotPassword.Get()) b->OnClick().AddListener(this, &LoginScreen::OnForgotPassword);
    // Both the view model and the input field inside it can be missing, so each is checked before
    // subscribing.
    if (auto* f = _inputFieldEmail.Get(); f && f->Field())
        f->Field()->OnValueChanged().AddListener(this, &LoginScreen::OnEmailChanged);
    if (auto* f = _inputFieldPassword.Get(); f && f->Field())
        f->Field()->OnValueChanged().AddListener(this, &LoginScreen::OnPasswordChanged);
    if (auto* popup = _devicesPopUp.Get()) popup->DevicesDeleted.Add(this, &LoginScreen::OnDevicesDeleted);
}

void LoginScreen::OnEnable()
{
    if (auto* keyboard = _keyboardController.Get())
        keyboard->UpdateContent(dynamic_cast<engine::RectTransform*>(GetTransform()));
    UpdateLoginButton();
    // Whoever keeps the typed texts must drop those of the previous show, so both are reported as
    // blank here.
    EmailUpdated.Raise("");
    PasswordUpdated.Raise("");
}

void LoginScreen::OnDisable()
{
    // Every show starts with empty fields.
    for (auto* f : {_inputFieldEmail.Get(), _inputFieldPassword.Get()})
        if (f && f->Field()) f->Field()->SetText("");
}

void LoginScreen::OnLogin()
{
    try {
        // Handlers run inside this call; a standard exception from one is logged here and does not
        // reach the button's click dispatch.
        LoginClicked.Raise();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LoginScreen] ") + e.what());
    }
}

void LoginScreen::OnForgotPassword()
{
    if (_analyticsButton) _analyticsButton->LogEventButtonClicked("recover_pass");
    ForgotPasswordClicked.Raise();
}

void LoginScreen::OnEmailChanged(const std::string& text)
{
    // An edit takes back the error shown for the old text.
    if (auto* f = _inputFieldEmail.Get()) f->ResetState();
    UpdateLoginButton();
    EmailUpdated.Raise(text);
}

void LoginScreen::OnPasswordChanged(const std::string& text)
{
    if (auto* f = _inputFieldPassword.Get()) f->ResetState();
    UpdateLoginButton();
    PasswordUpdated.Raise(text);
}

void LoginScreen::UpdateLoginButton()
{
    auto* button = _buttonLogin.Get();
    if (!button) return;
    auto* email = _inputFieldEmail.Get();
    auto* password = _inputFieldPassword.Get();
    // Only emptiness counts here: "a" with "b" enables the button, and LoginService::CheckFields
    // refuses them later.
    button->SetInteractable(email && password && !email->Text().empty() && !password->Text().empty());
}

void LoginScreen::ShowEmailError(const std::string& error)
{
    if (auto* f = _inputFieldEmail.Get()) f->ShowError(error);
}

void LoginScreen::ShowPasswordError(const std::string& error)
{
    if (auto* f = _inputFieldPassword.Get()) f->ShowError(error);
}

} // namespace Velmora::Login
