/*
 * Sends the typed code to the server and, once it is accepted, writes the new address to the local
 * account and returns the panel to the main screen. SetTips has to run before the screen is used,
 * because the address written at the end is the one it stored; the code request itself carries
 * only the code. Save and Request split the work as on the e-mail form: one guards the button, the
 * other makes the call.
 */
#include "shell/parents/account/TabAccountChangeEmailConfirm.h"

#include "shell/accounts/IApiUserService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/parents/account/AccountReplies.h"
#include "shell/parents/account/TabAccount.h"
#include "shell/parents/account/TabAccountChangeEmail.h"
#include "shell/parents/account/TabAccountMain.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/utils/Validator.h"
#include "shell/services/ScreenBlockRequest.h"

#include "apptoolkit/sound/AudioManager.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velmora::Parents {

using KernUtils::SoundManager::Audio::AudioManager;

void TabAccountChangeEmailConfirm::Inject(engine::di::Container& container)
{
    // Request gives up quietly when this service is null, and a null account service only skips
    // the local update. The other three are handed on to helpers without a check here.
    _apiUserService = container.TryResolve<IApiUserService>();
    _userAccountService = container.TryResolve<IUserAccountService>();
    _screenBlocker = container.TryResolve<IScreenBlocker>();
    _internetManager = container.TryResolve<IInternetManager>();
    _maintenanceMode = container.TryResolve<IMaintenanceMode>();
}

void TabAccountChangeEmailConfirm::Start()
{
    if (auto* b = _buttonBack.Get()) b->OnClick().AddListener([this] {
        AudioManager::Click();
        if (auto* tab = _tabAccount.Get()) tab->Back();
    });
    if (auto* b = _buttonSave.Get()) b->OnClick().AddListener(this, &TabAccountChangeEmailConfirm::OnSave);
}

void TabAccountChangeEmailConfirm::SetTips(const std::string& email)
{
    // Kept apart from the label because Request needs the bare address after success, and it is
    // kept even when there is no label to fill.
    _email = email;
    if (auto* label = _tipsLable.Get()) label->SetText("An email with a verification code was sent to '" + email + "'");
}

bool TabAccountChangeEmailConfirm::ValidateFields()
{
    const auto& code = AccountReplies::TextOf(_inputFieldCode.Get());
    // Counted in characters, as the password's length is, not in bytes.
    if (StringExtensions::Utf16Length(code) >= s_codeLength) return true;
    if (auto* f = _inputFieldCode.Get()) f->ShowError(s_codeError);
    return false;
}

void TabAccountChangeEmailConfirm::ShowErrorDialog(const std::string& message)
{
    AccountReplies::ShowErrorDialog(message);
}

void TabAccountChangeEmailConfirm::OnSave() { Save().Forget(); }

engine::Task<> TabAccountChangeEmailConfirm::Save()
{
    engine::Ref<TabAccountChangeEmailConfirm> self(this);
    AudioManager::Click();
    // Unhooked until the request and the pause after it are over, so one code is not sent twice by
    // a double press.
    if (auto* b = _buttonSave.Get()) b->OnClick().RemoveAllListeners();
    if (auto* f = _inputFieldCode.Get()) f->ResetState();
    co_await Request();
    co_await engine::Tasks::Delay(TabAccountChangeEmail::s_rearmSeconds);
    if (auto* screen = self.Get())
        if (auto* b = screen->_buttonSave.Get()) b->OnClick().AddListener(screen, &TabAccountChangeEmailConfirm::OnSave);
}

engine::Task<> TabAccountChangeEmailConfirm::Request()
{
    // The order matters to the user: when offline the code is not examined, so no error appears on
    // the field.
    if (AccountReplies::Offline(_internetManager) || !ValidateFields() || !_apiUserService) co_return;
    engine::Ref<TabAccountChangeEmailConfirm> self(this);
    auto maintenance = _maintenanceMode;
    auto account = _userAccountService;
    const auto code = AccountReplies::TextOf(_inputFieldCode.Get());
    ApiResult<std::string> result;
    try {
        ScreenBlockRequest block(_screenBlocker, s_blockTag);
        result = co_await _apiUserService->ChangeEmailConfirm(code);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[TabAccount] e-mail confirmation failed: ") + e.what());
        co_return;
    }
    // The screen may have been destroyed while the server was answering, so members are read
    // through this pointer from here on and not through this.
    auto* screen = self.Get();
    if (!screen) co_return;
    if (result.success) {
        // The account gets the address before the panel moves, so the main screen is shown with
        // the new one already in place.
        if (account) account->SetEmail(screen->_email);
        auto* main = screen->_tabAccountMain.Get();
        // Both references are needed, the main screen for its canvas group and the panel for the
        // move. If one is missing, the account still has the new address but the panel stays where
        // it is.
        if (auto* tab = screen->_tabAccount.Get(); tab && main) tab->HideAllAndGoTo(main->canvasGroup.Get());
        co_return;
    }
    AccountReplies::ReportFailure(result, maintenance, s_maintenanceTag, {.credentialMessage = true, .errorTitle = false});
}

} // namespace Velmora::Parents
