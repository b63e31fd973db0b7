/*
 * Connects a password-reset screen to the reset service. Inject looks the services up and
 * tolerates a missing one, which is why the methods test for null before they call the reset
 * service. Error messages arrive through the listener that ListenToErrors adds or removes, apart
 * from the plain true or false that RunStep returns.
 */
#include "shell/parents/account/ResetPasswordScreen.h"

#include "shell/login/IResetPasswordService.h"
#include "shell/parents/account/TabAccount.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/ScreenBlockRequest.h"
#include "shell/services/dialogs/NativeDialogUtils.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace Velmora::Parents {

using Native::NativeDialogUtils;

void ResetPasswordScreen::Construct(std::shared_ptr<IInternetManager> internetManager,
                                    std::shared_ptr<IResetPasswordService> resetPasswordService,
                                    std::shared_ptr<IScreenBlocker> screenBlocker)
{
    _internetManager = std::move(internetManager);
    _resetPasswordService = std::move(resetPasswordService);
    _screenBlocker = std::move(screenBlocker);
}

void ResetPasswordScreen::Inject(engine::di::Container& container)
{
    Construct(container.TryResolve<IInternetManager>(), container.TryResolve<IResetPasswordService>(),
              container.TryResolve<IScreenBlocker>());
}

void ResetPasswordScreen::OnErrorOccured(const std::string& error)
{
    NativeDialogUtils::ShowDialogAsync(error, NativeDialogUtils::s_OK).Forget();
}

// Static, with its arguments by value, so a step can finish even if the screen is destroyed
// meanwhile.
engine::Task<bool> ResetPasswordScreen::RunStep(std::shared_ptr<IScreenBlocker> blocker, std::string tag,
                                                engine::Task<bool> step)
{
    bool done = false;
    try {
        // Held until the try scope ends, so the block is gone before the caller gets the result,
        // also after a throw.
        ScreenBlockRequest block(std::move(blocker), tag);
        done = co_await step;
    } catch (const std::exception& e) {
        // A step the service refuses in its present state, or one without an answer.
        engine::Log::Error(tag + ": step failed " + e.what());
    }
    co_return done;
}

void ResetPasswordScreen::BackToEmail()
{
    // Cancels first, so the service is back at its start when the e-mail screen opens.
    if (_resetPasswordService) _resetPasswordService->CancelAll();
    if (auto* tab = _tabAccount.Get()) tab->GoToState(TabAccountState::ResetPasswordEmail);
}

void ResetPasswordScreen::ListenToErrors(bool listen)
{
    if (!_resetPasswordService) return;
    // Remove names the same object and method as Add, which is how the listener is found again.
    if (listen)
        _resetPasswordService->ErrorOccured().Add(this, &ResetPasswordScreen::OnErrorOccured);
    else
        _resetPasswordService->ErrorOccured().Remove(this, &ResetPasswordScreen::OnErrorOccured);
}

} // namespace Velmora::Parents
