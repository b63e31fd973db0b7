/*
 * Sends the typed address to the reset service and opens the code tab once the request succeeds.
 * Start connects the buttons and clears a shown error on edits; OnEnable and OnDisable pair the
 * service subscriptions. Submit is started by a click and not awaited, so a failure is seen by the
 * user through the error events.
 */
#include "shell/parents/account/TabAccountResetPasswordEmail.h"

#include "shell/login/IResetPasswordService.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/parents/account/AccountReplies.h"
#include "shell/parents/account/TabAccount.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Velmora::Parents {

void TabAccountResetPasswordEmail::Start()
{
    if (auto* b = _submitButton.Get()) b->OnClick().AddListener(this, &TabAccountResetPasswordEmail::OnSubmit);
    if (auto* b = _backButton.Get()) b->OnClick().AddListener([this] {
        // This is the first step, so back leaves the reset altogether and returns to sign-in.
        if (auto* tab = _tabAccount.Get()) tab->GoToState(TabAccountState::LoginRegister);
    });
    if (auto* view = _emailField.Get())
        if (auto* field = view->Field()) field->OnValueChanged().AddListener([this](const std::string&) {
            if (auto* f = _emailField.Get()) f->ResetState();
        });
}

void TabAccountResetPasswordEmail::OnEnable()
{
    ListenToErrors(true);
    if (_resetPasswordService)
        _resetPasswordService->EmailValidationError().Add(this, &TabAccountResetPasswordEmail::OnEmailValidationError);
    // Each visit starts with an empty field, also when the user comes back from the code tab.
    AccountReplies::EmptyText(_emailField.Get());
}

void TabAccountResetPasswordEmail::OnDisable()
{
    ListenToErrors(false);
    if (_resetPasswordService)
        _resetPasswordService->EmailValidationError().Remove(this, &TabAccountResetPasswordEmail::OnEmailValidationError);
}

void TabAccountResetPasswordEmail::OnEmailValidationError(const std::string& error)
{
    if (auto* f = _emailField.Get()) f->ShowError(error);
}

void TabAccountResetPasswordEmail::OnSubmit() { Submit().Forget(); }

engine::Task<> TabAccountResetPasswordEmail::Submit()
{
    // Both checks come before CancelAll, so an attempt made offline does not end a reset already
    // under way.
    if (AccountReplies::Offline(_internetManager) || !_resetPasswordService) co_return;
    engine::Ref<TabAccountResetPasswordEmail> self(this);
    auto service = _resetPasswordService;
    // A reset left midway would refuse this request: every request starts the flow afresh.
    service->CancelAll();
    const auto email = AccountReplies::TextOf(_emailField.Get());
    auto step = RunStep(_screenBlocker, s_screenBlockRequest, service->RequestVerificationCode(email));
    const bool sent = co_await step;
    // After a failure the tab stays, and a further submit starts over with CancelAll.
    if (!sent) co_return;
    // The screen may be gone after the await, so the tab is reached through self and not through
    // this.
    if (auto* screen = self.Get())
        if (auto* tab = screen->_tabAccount.Get()) tab->GoToState(TabAccountState::ResetPasswordCode);
}

} // namespace Velmora::Parents
