/*
 * Deletes the account after the password has been typed once more, then signs the user out.
 * OnDeleteAccount detaches DeleteAccount, which validates, sends the request and, on success,
 * awaits Logout; a refusal is reported and leaves the user signed in on this screen. Request and
 * sign-out each use a screen block tag of their own.
 */
#include "shell/parents/account/TabAccountDelete.h"

#include "shell/accounts/IApiUserService.h"
#include "shell/login/ILoginService.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/parents/account/AccountReplies.h"
#include "shell/parents/account/TabAccount.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlockRequest.h"

#include "apptoolkit/sound/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"

namespace Velmora::Parents {

using KernUtils::SoundManager::Audio::AudioManager;

void TabAccountDelete::Inject(engine::di::Container& container)
{
    _apiUserService = container.TryResolve<IApiUserService>();
    _screenBlocker = container.TryResolve<IScreenBlocker>();
    _internetManager = container.TryResolve<IInternetManager>();
    _maintenanceMode = container.TryResolve<IMaintenanceMode>();
    _sceneLoader = container.TryResolve<ISceneLoader>();
    _loginService = container.TryResolve<ILoginService>();
}

void TabAccountDelete::Start()
{
    if (auto* b = _buttonBack.Get()) b->OnClick().AddListener([this] {
        AudioManager::Click();
        if (auto* tab = _tabAccount.Get()) tab->Back();
    });
    if (auto* b = _buttonDeleteAccount.Get()) b->OnClick().AddListener(this, &TabAccountDelete::OnDeleteAccount);
}

// Empties the password before the base reset, so the field starts blank the next time the screen
// is used.
void TabAccountDelete::Reset()
{
    AccountReplies::Clear(_inputFieldPassword.Get());
    AccountScreen::Reset();
}

bool TabAccountDelete::ValidateFields()
{
    const auto& password = AccountReplies::TextOf(_inputFieldPassword.Get());
    // Success returns early; an empty or too short password falls through to the error on the
    // field.
    if (!password.empty() && AccountReplies::LongEnough(password)) return true;
    if (auto* f = _inputFieldPassword.Get()) f->ShowError(s_passwordError);
    return false;
}

void TabAccountDelete::ShowErrorDialog(const std::string& message) { AccountReplies::ShowErrorDialog(message); }

void TabAccountDelete::OnDeleteAccount() { DeleteAccount().Forget(); }

engine::Task<> TabAccountDelete::DeleteAccount()
{
    AudioManager::Click();
    if (auto* f = _inputFieldPassword.Get()) f->ResetState();
    // The field is checked first, so a short password shows its error even when offline. The
    // service is tested last, right before it is needed.
    if (!ValidateFields() || AccountReplies::Offline(_internetManager) || !_apiUserService) co_return;
    engine::Ref<TabAccountDelete> self(this);
    auto maintenance = _maintenanceMode;
    // Has to be a copy, taken before the field is emptied, as the request below sends it.
    const auto password = AccountReplies::TextOf(_inputFieldPassword.Get());
    // The password is not kept typed once it was sent.
    AccountReplies::EmptyText(_inputFieldPassword.Get());
    ApiResult<DeleteUserResponse> result;
    try {
        ScreenBlockRequest block(_screenBlocker, s_blockTag);
        result = co_await _apiUserService->Delete(password);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[TabAccount] account deletion failed: ") + e.what());
        // A call that throws ends here with a log entry only: no sign-out takes place, and the
        // password has to be typed again.
        co_return;
    }
    auto* screen = self.Get();
    if (!screen) co_return;
    if (result.success) {
        // The request's block ended with the try scope, so sign-out begins with its own. No member
        // is read after this wait, so the screen may be gone by the time it ends.
        co_await screen->Logout();
        co_return;
    }
    AccountReplies::ReportFailure(result, maintenance, s_maintenanceTag, {.credentialMessage = true, .errorTitle = false});
}

engine::Task<> TabAccountDelete::Logout()
{
    // The services are read from the members when the call is made, and the task is then awaited,
    // so DeleteAccount ends only after the sign-out has.
    auto signOut = AccountReplies::SignOutToMenu(_loginService, _screenBlocker, s_logoutBlockTag, true, _sceneLoader);
    co_await signOut;
}

} // namespace Velmora::Parents
