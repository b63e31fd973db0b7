/*
 * Sends the new e-mail address and the current password to the server and opens the code screen
 * when they are accepted. A press on save runs OnSave, which detaches Save; Save unhooks the
 * button, awaits Request and hooks the button up again after a pause. Request checks the input,
 * makes the call and then either moves the panel on or reports the failure. Since the screen can
 * go away during a wait, both coroutines reach it afterwards only through a Ref.
 */
#include "shell/parents/account/TabAccountChangeEmail.h"

#include "shell/accounts/IApiUserService.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/parents/account/AccountReplies.h"
#include "shell/parents/account/TabAccount.h"
#include "shell/parents/account/TabAccountChangeEmailConfirm.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlockRequest.h"
#include "shell/utils/Validator.h"

#include "apptoolkit/sound/AudioManager.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"

namespace Velmora::Parents {

using KernUtils::SoundManager::Audio::AudioManager;

void TabAccountChangeEmail::Inject(engine::di::Container& container)
{
    _apiUserService = container.TryResolve<IApiUserService>();
    _screenBlocker = container.TryResolve<IScreenBlocker>();
    _internetManager = container.TryResolve<IInternetManager>();
    _maintenanceMode = container.TryResolve<IMaintenanceMode>();
}

void TabAccountChangeEmail::Start()
{
    if (auto* b = _buttonBack.Get()) b->OnClick().AddListener([this] {
        // The fields are emptied before the panel moves, so neither the address nor the password
        // is left typed on a screen that is no longer shown.
        AudioManager::Click();
        Clear();
        if (auto* tab = _tabAccount.Get()) tab->Back();
    });
    if (auto* b = _buttonSave.Get()) b->OnClick().AddListener(this, &TabAccountChangeEmail::OnSave);
}

void TabAccountChangeEmail::Clear()
{
    AccountReplies::Clear(_inputFieldEmail.Get());
    AccountReplies::Clear(_inputFieldPassword.Get());
}

void TabAccountChangeEmail::Reset()
{
    Clear();
    AccountScreen::Reset();
}

bool TabAccountChangeEmail::ValidateFields()
{
    const auto& email = AccountReplies::TextOf(_inputFieldEmail.Get());
    const auto& password = AccountReplies::TextOf(_inputFieldPassword.Get());
    // Both fields are judged before anything is returned, so two mistakes show two errors at once:
    // with both left empty, each field gets its own message.
    const bool emailValid = !email.empty() && Validator::IsValidEmailAddress(email);
    const bool passwordValid = !password.empty() && AccountReplies::LongEnough(password);
    if (!emailValid)
        if (auto* f = _inputFieldEmail.Get()) f->ShowError(s_emailError);
    if (!passwordValid)
        if (auto* f = _inputFieldPassword.Get()) f->ShowError(s_passwordError);
    return emailValid && passwordValid;
}

void TabAccountChangeEmail::ShowErrorDialog(const std::string& message) { AccountReplies::ShowErrorDialog(message); }

// The button wants a plain void method, so the task is let go here. Nobody receives its result;
// the outcome shows only in the dialogs, the log and the screen change.
void TabAccountChangeEmail::OnSave() { Save().Forget(); }

engine::Task<> TabAccountChangeEmail::Save()
{
    engine::Ref<TabAccountChangeEmail> self(this);
    AudioManager::Click();
    // With no listener left, a second press during the request starts nothing. This drops every
    // listener on the button, and only OnSave is put back below.
    if (auto* b = _buttonSave.Get()) b->OnClick().RemoveAllListeners();
    if (auto* f = _inputFieldEmail.Get()) f->ResetState();
    if (auto* f = _inputFieldPassword.Get()) f->ResetState();
    co_await Request();
    // The pause starts when Request has ended, not at the press: a reply that takes 1.5 seconds
    // leaves the button dead for about 3.5. It also follows a request that was refused for bad
    // input.
    co_await engine::Tasks::Delay(s_rearmSeconds);
    if (auto* screen = self.Get())
        if (auto* b = screen->_buttonSave.Get()) b->OnClick().AddListener(screen, &TabAccountChangeEmail::OnSave);
}

engine::Task<> TabAccountChangeEmail::Request()
{
    if (AccountReplies::Offline(_internetManager) || !ValidateFields() || !_apiUserService) co_return;
    engine::Ref<TabAccountChangeEmail> self(this);
    auto maintenance = _maintenanceMode;
    // These are copies, which the call needs: the password field is emptied before the request
    // goes out.
    const auto email = AccountReplies::TextOf(_inputFieldEmail.Get());
    const auto password = AccountReplies::TextOf(_inputFieldPassword.Get());
    // The password is not kept typed once it was sent.
    AccountReplies::EmptyText(_inputFieldPassword.Get());
    ApiResult<ChangeEmailResponse> result;
    try {
        // The block lasts as long as this scope, so it has ended before the next screen opens or a
        // failure is reported, and also when the call throws.
        ScreenBlockRequest block(_screenBlocker, s_blockTag);
        result = co_await _apiUserService->ChangeEmail(password, email);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[TabAccount] e-mail change failed: ") + e.what());
        co_return;
    }
    auto* screen = self.Get();
    if (!screen) co_return;
    if (result.success) {
        // The tip must come before the screen change. Besides filling the label it stores the
        // address that the code screen later writes to the account, so without it an empty or
        // earlier address would be written.
        if (auto* confirm = screen->_tabAccountChangeEmailConfirm.Get()) confirm->SetTips(email);
        if (auto* tab = screen->_tabAccount.Get()) tab->GoToState(TabAccountState::ConfirmEmail);
        co_return;
    }
    AccountReplies::ReportFailure(result, maintenance, s_maintenanceTag, {.credentialMessage = true, .errorTitle = false});
}

} // namespace Velmora::Parents
