/*
 * Checks the three password fields, asks the server to set the new password and steps back once
 * the user has closed the success message. Everything happens in Save, which OnSave detaches from
 * the button; unlike on the e-mail screens, there is no pause and the listener stays attached. The
 * fields are emptied on failure as well as on success. Two waits follow the checks, the request
 * and the closing dialog, and the screen is looked up again after each.
 */
#include "shell/parents/account/TabAccountChangePassword.h"

#include "shell/accounts/IApiUserService.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/parents/account/AccountReplies.h"
#include "shell/parents/account/TabAccount.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlockRequest.h"
#include "shell/services/dialogs/NativeDialogUtils.h"

#include "apptoolkit/sound/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"

namespace Velmora::Parents {

using KernUtils::SoundManager::Audio::AudioManager;
using Native::NativeDialogUtils;

void TabAccountChangePassword::Inject(engine::di::Container& container)
{
    _apiUserService = container.TryResolve<IApiUserService>();
    _screenBlocker = container.TryResolve<IScreenBlocker>();
    _internetManager = container.TryResolve<IInternetManager>();
    _maintenanceMode = container.TryResolve<IMaintenanceMode>();
}

void TabAccountChangePassword::Start()
{
    if (auto* b = _buttonBack.Get()) b->OnClick().AddListener([this] {
        AudioManager::Click();
        if (auto* tab = _tabAccount.Get()) tab->Back();
    });
    if (auto* b = _buttonSave.Get()) b->OnClick().AddListener(this, &TabAccountChangePassword::OnSave);
}

void TabAccountChangePassword::ResetInput()
{
    AccountReplies::Clear(_inputFieldPassword.Get());
    AccountReplies::Clear(_inputFieldNewPassword.Get());
    AccountReplies::Clear(_inputFieldConfirmPassword.Get());
}

void TabAccountChangePassword::Reset()
{
    ResetInput();
    AccountScreen::Reset();
}

bool TabAccountChangePassword::ValidateFields() const
{
    // A missing reference counts as invalid input, so Save shows the same dialog as for an empty
    // field and never reaches the request.
    if (!_inputFieldPassword || !_inputFieldNewPassword || !_inputFieldConfirmPassword) return false;
    const auto& password = AccountReplies::TextOf(_inputFieldPassword.Get());
    const auto& newPassword = AccountReplies::TextOf(_inputFieldNewPassword.Get());
    const auto& confirmation = AccountReplies::TextOf(_inputFieldConfirmPassword.Get());
    // No field may be blank and the two new entries must be equal: 'abc123' twice passes, 'abc123'
    // with 'abc124' does not. No field is marked; telling the user is left to Save.
    return !AccountReplies::IsBlank(password) && !AccountReplies::IsBlank(newPassword) &&
           !AccountReplies::IsBlank(confirmation) && newPassword == confirmation;
}

void TabAccountChangePassword::OnSave() { Save().Forget(); }

engine::Task<> TabAccountChangePassword::Save()
{
    AudioManager::Click();
    // Input is checked before the connection, so wrong input gets its dialog even when offline.
    if (!ValidateFields()) {
        engine::Log::Error(s_fillFields);
        // Nothing after this wait touches the screen, so no Ref to it is needed yet.
        co_await NativeDialogUtils::ShowDialogAsync(s_fillFieldsTitle, s_fillFields, NativeDialogUtils::s_OK);
        engine::Log::Info("OK Button pressed");
        co_return;
    }
    if (AccountReplies::Offline(_internetManager) || !_apiUserService) co_return;
    engine::Ref<TabAccountChangePassword> self(this);
    auto maintenance = _maintenanceMode;
    // Copied out of the fields, so the request does not depend on what happens to them while it
    // runs.
    const auto password = AccountReplies::TextOf(_inputFieldPassword.Get());
    const auto newPassword = AccountReplies::TextOf(_inputFieldNewPassword.Get());
    ApiResult<std::string> result;
    try {
        ScreenBlockRequest block(_screenBlocker, s_blockTag);
        result = co_await _apiUserService->SetPassword(password, newPassword);
    } catch (const std::exception& e) {
        // There is no return here, unlike on the e-mail screens. The result stays as it was
        // declared, and the success check below decides how to go on.
        engine::Log::Error(std::string("[TabAccount] password change failed: ") + e.what());
    }
    auto* screen = self.Get();
    if (!screen) co_return;
    if (!result.success) {
        // No password stays typed after a request.
        screen->ResetInput();
        AccountReplies::ReportFailure(result, maintenance, s_maintenanceTag, {.credentialMessage = false, .errorTitle = true});
        co_return;
    }
    // The task rests here until the dialog is done, so the panel steps back only afterwards.
    co_await NativeDialogUtils::ShowDialogAsync(s_changed, NativeDialogUtils::s_OK);
    // The screen may have gone while the dialog was open, so the earlier pointer can't be reused
    // and the Ref is asked again.
    if (auto* again = self.Get()) {
        again->ResetInput();
        if (auto* tab = again->_tabAccount.Get()) tab->Back();
    }
}

} // namespace Velmora::Parents
