/*
 * Runs the sign-up form, which has two separate gates: the send group follows the terms toggle,
 * and the submit button needs text in both fields. Start attaches the listeners once. Each enable
 * reapplies the toggle's state and stores CreateAccount as the registration's progress, from which
 * the default start of SignUpController can return to this screen.
 */
#include "shell/login/SignUpScreen.h"

#include "shell/accounts/ILocalStorageService.h"
#include "shell/login/KeyboardController.h"
#include "shell/login/UIInputViewModel.h"

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Velmora::Login {

void SignUpScreen::Construct(std::shared_ptr<ILocalStorageService> localStorageService)
{
    _localStorageService = std::move(localStorageService);
}

void SignUpScreen::Inject(engine::di::Container& container) { Construct(container.Resolve<ILocalStorageService>()); }

// A field that is not assigned reads as empty, which keeps the submit button disabled.
std::string SignUpScreen::Email() const { return _inputFieldEmail ? _inputFieldEmail->Text() : std::string(); }
std::string SignUpScreen::Password() const { return _inputFieldPassword ? _inputFieldPassword->Text() : std::string(); }

void SignUpScreen::ShowEmailError(const std::string& message)
{
    if (auto* f = _inputFieldEmail.Get()) f->ShowError(message);
}

void SignUpScreen::ShowPasswordError(const std::string& message)
{
    if (auto* f = _inputFieldPassword.Get()) f->ShowError(message);
}

void SignUpScreen::SetSendGroup(bool on)
{
    if (auto* group = _canvasGroupButtonSend.Get()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

void SignUpScreen::UpdateSubmitButton()
{
    // Tests only that both texts are non-empty: "a" and "b" are enough. Any check of their form is
    // left to the listeners of SubmitClicked.
    if (auto* b = _buttonSubmit.Get()) b->SetInteractable(!Email().empty() && !Password().empty());
}

void SignUpScreen::Start()
{
    // A second pass would attach every listener again, and one click would then raise
    // SubmitClicked twice.
    if (_wired) return;
    _wired = true;
    SetSendGroup(false);
    if (auto* toggle = termsAgreementToggle.Get()) toggle->OnValueChanged().AddListener(this, &SignUpScreen::SetSendGroup);
    for (auto* view : {_inputFieldEmail.Get(), _inputFieldPassword.Get()})
        if (view && view->Field()) {
            // The listener holds a Ref and looks the view up on each edit, so it skips the reset
            // when the view no longer exists.
            engine::Ref<UIInputViewModel> ref(view);
            view->Field()->OnValueChanged().AddListener([this, ref](const std::string&) {
                UpdateSubmitButton();
                if (auto* v = ref.Get()) v->ResetState();
            });
        }
    if (auto* b = _loginButton.Get()) b->OnClick().AddListener([this] { LoginRequested.Raise(); });
    if (auto* b = _buttonSubmit.Get()) b->OnClick().AddListener([this] { SubmitClicked.Raise(); });
}

void SignUpScreen::OnEnable()
{
    if (auto* keyboard = _keyboardController.Get())
        keyboard->UpdateContent(dynamic_cast<engine::RectTransform*>(GetTransform()));
    if (auto* toggle = termsAgreementToggle.Get()) SetSendGroup(toggle->IsOn());
    // Not awaited: enabling the screen does not wait for the write to storage.
    MarkInProgress().Forget();
}

engine::Task<> SignUpScreen::MarkInProgress()
{
    engine::Ref<SignUpScreen> self(this);
    if (_localStorageService) {
        auto write = _localStorageService->SetItem(RegisterInProgressKey, RegistrationStep::CreateAccount);
        co_await write;
    }
    // The screen may be destroyed while the write is pending, so it is checked before the button
    // is touched.
    if (self) UpdateSubmitButton();
}

} // namespace Velmora::Login
