/*
 * Compares the two typed passwords and, when they are equal, gives the new one to the reset
 * service. Success empties both fields and returns to sign-in; a failure leaves the tab and the
 * typed text as they are. The service's password errors are listened to between OnEnable and
 * OnDisable and shown at the first field.
 */
#include "shell/parents/account/TabAccountResetPasswordPassword.h"

#include "shell/login/IResetPasswordService.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/parents/account/AccountReplies.h"
#include "shell/parents/account/TabAccount.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Velmora::Parents {

void TabAccountResetPasswordPassword::Start()
{
    if (auto* b = _submitButton.Get()) b->OnClick().AddListener(this, &TabAccountResetPasswordPassword::OnSubmit);
    if (auto* b = _backButton.Get()) b->OnClick().AddListener(this, &TabAccountResetPasswordPassword::OnBack);
    if (auto* view = _passwordField.Get())
        if (auto* field = view->Field()) field->OnValueChanged().AddListener([this](const std::string&) {
            // Editing takes away the error that the last submit left at this field.
            if (auto* f = _passwordField.Get()) f->ResetState();
        });
}

void TabAccountResetPasswordPassword::OnEnable()
{
    ListenToErrors(true);
    if (_resetPasswordService)
        _resetPasswordService->PasswordValidationError().Add(this, &TabAccountResetPasswordPassword::OnPasswordValidationError);
}

void TabAccountResetPasswordPassword::OnDisable()
{
    ListenToErrors(false);
    if (_resetPasswordService)
        _resetPasswordService->PasswordValidationError().Remove(this,
                                                                &TabAccountResetPasswordPassword::OnPasswordValidationError);
}

void TabAccountResetPasswordPassword::OnPasswordValidationError(const std::string& error)
{
    if (auto* f = _passwordField.Get()) f->ShowError(error);
}

void TabAccountResetPasswordPassword::OnBack() { BackToEmail(); }

void TabAccountResetPasswordPassword::OnSubmit() { Submit().Forget(); }

engine::Task<> TabAccountResetPasswordPassword::Submit()
{
    if (AccountReplies::Offline(_internetManager) || !_resetPasswordService) co_return;
    const auto password = AccountReplies::TextOf(_passwordField.Get());
    // Equality is the one rule checked here, before any request is made: "abcdef" against "abcdeg"
    // marks both fields and ends the submit. Other rules are the service's, whose objections
    // arrive in OnPasswordValidationError.
    if (password != AccountReplies::TextOf(_repeatPasswordField.Get())) {
        if (auto* f = _passwordField.Get()) f->ShowError(s_mismatch);
        if (auto* f = _repeatPasswordField.Get()) f->ShowError(s_mismatch);
        co_return;
    }
    // Taken before the await, because the screen can be destroyed while the service works; below,
    // the fields are reached through it.
    engine::Ref<TabAccountResetPasswordPassword> self(this);
    auto service = _resetPasswordService;
    auto step = RunStep(_screenBlocker, s_screenBlockRequest, service->SetNewPassword(password));
    const bool set = co_await step;
    if (!set) co_return;
    if (auto* screen = self.Get()) {
        // Emptied before the tab changes, so the new password is not left in the fields for a
        // later visit.
        AccountReplies::EmptyText(screen->_passwordField.Get());
        AccountReplies::EmptyText(screen->_repeatPasswordField.Get());
        if (auto* tab = screen->_tabAccount.Get()) tab->GoToState(TabAccountState::LoginRegister);
    }
}

} // namespace Velmora::Parents
