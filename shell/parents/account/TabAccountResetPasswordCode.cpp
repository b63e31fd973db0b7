/*
 * Takes the code typed by the user to the reset service and moves on to the new password when it
 * is accepted. The submit button follows the text, and the service's timer event switches between
 * the countdown and the retry button. Submit and RetryCode are coroutines started by clicks and
 * not awaited. Errors and the timer are listened to between OnEnable and OnDisable.
 */
#include "shell/parents/account/TabAccountResetPasswordCode.h"

#include "shell/login/IResetPasswordService.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/parents/account/AccountReplies.h"
#include "shell/parents/account/TabAccount.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace Velmora::Parents {

void TabAccountResetPasswordCode::Start()
{
    if (auto* b = _submitButton.Get()) b->OnClick().AddListener(this, &TabAccountResetPasswordCode::OnSubmit);
    if (auto* b = _backButton.Get()) b->OnClick().AddListener(this, &TabAccountResetPasswordCode::OnBack);
    if (auto* b = _retryButton.Get()) b->OnClick().AddListener(this, &TabAccountResetPasswordCode::OnRetryCode);
    // Called once by hand, because no change event has come yet: with an empty field the submit
    // button starts disabled.
    OnInputUpdated(AccountReplies::TextOf(_codeField.Get()));
    if (auto* view = _codeField.Get())
        if (auto* field = view->Field()) field->OnValueChanged().AddListener(this, &TabAccountResetPasswordCode::OnInputUpdated);
}

void TabAccountResetPasswordCode::OnEnable()
{
    ListenToErrors(true);
    if (_resetPasswordService)
        _resetPasswordService->CodeTimerUpdated().Add(this, &TabAccountResetPasswordCode::OnCodeTimerUpdated);
}

void TabAccountResetPasswordCode::OnDisable()
{
    ListenToErrors(false);
    if (_resetPasswordService)
        _resetPasswordService->CodeTimerUpdated().Remove(this, &TabAccountResetPasswordCode::OnCodeTimerUpdated);
}

void TabAccountResetPasswordCode::OnInputUpdated(const std::string& code)
{
    // Any edit clears the error shown for the earlier code.
    if (auto* f = _codeField.Get()) f->ResetState();
    if (auto* b = _submitButton.Get()) b->SetInteractable(!AccountReplies::IsBlank(code));
}

std::string TabAccountResetPasswordCode::FormatTimer(float seconds)
{
    // Zero and negative times become 0. For 125.7 seconds, whole is 125, which gives 125 / 60 = 2
    // and 125 % 60 = 5, so "02:05". Minutes are not wrapped into hours: 3600 gives "60:00".
    const int whole = seconds > 0 ? int(std::floor(seconds)) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void TabAccountResetPasswordCode::OnCodeTimerUpdated(float timer)
{
    if (auto* label = _timerText.Get()) {
        label->SetText(FormatTimer(timer));
        // The label and the retry button take turns: at 0.4 the label still shows, reading
        // "00:00", and at 0 it gives way to the button.
        label->GetSceneObject()->SetActive(timer > 0);
    }
    if (auto* b = _retryButton.Get()) b->GetSceneObject()->SetActive(timer <= 0);
}

void TabAccountResetPasswordCode::OnSubmit() { Submit().Forget(); }

engine::Task<> TabAccountResetPasswordCode::Submit()
{
    if (AccountReplies::Offline(_internetManager) || !_resetPasswordService) co_return;
    engine::Ref<TabAccountResetPasswordCode> self(this);
    // Held by the coroutine itself, since CurrentState is asked after the await, when the screen
    // may no longer exist.
    auto service = _resetPasswordService;
    const auto code = AccountReplies::TextOf(_codeField.Get());
    auto step = RunStep(_screenBlocker, s_screenBlockRequest, service->SetVerificationCode(code));
    const bool accepted = co_await step;
    // From here on members are reached through self, which gives null if the screen went away
    // during the await.
    auto* screen = self.Get();
    auto* tab = screen ? screen->_tabAccount.Get() : nullptr;
    if (!tab) co_return;
    // A refusal that leaves the service in another state than Email changes no tab, so the user
    // can correct the code here.
    if (accepted)
        tab->GoToState(TabAccountState::ResetPasswordPassword);
    else if (service->CurrentState() == ResetPasswordState::Email)
        // A rejected code ends the flow in the service: the next code needs a new request.
        tab->GoToState(TabAccountState::ResetPasswordEmail);
}

void TabAccountResetPasswordCode::OnBack() { BackToEmail(); }

void TabAccountResetPasswordCode::OnRetryCode() { RetryCode().Forget(); }

engine::Task<> TabAccountResetPasswordCode::RetryCode()
{
    auto service = _resetPasswordService;
    if (!service) co_return;
    // The result is not looked at and the tab stays; the timer event decides when the retry button
    // shows again.
    auto step = RunStep(_screenBlocker, s_screenBlockRequest, service->RetryVerificationCode());
    co_await step;
}

} // namespace Velmora::Parents
