/*
 * Shows the signed-in account's e-mail address and leads from its buttons to the other account
 * tabs or to sign-out. Start connects the buttons, and OnEnable fills in the address. Three of the
 * handlers do no work beyond a click sound and a state change in the owning TabAccount. Sign-out
 * is the exception: a coroutine logs the click and then hands the services to
 * AccountReplies::SignOutToMenu.
 */
#include "shell/parents/account/TabAccountMain.h"

#include "shell/login/ILoginService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/parents/account/AccountReplies.h"
#include "shell/parents/account/TabAccount.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/services/analytics/IEventsButton.h"

#include "apptoolkit/sound/AudioManager.h"

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velmora::Parents {

using KernUtils::SoundManager::Audio::AudioManager;

void TabAccountMain::Construct(std::shared_ptr<ILoginService> loginService,
                               std::shared_ptr<IUserAccountService> userAccountService,
                               std::shared_ptr<IScreenBlocker> screenBlocker,
                               std::shared_ptr<Analytics::IEventsButton> analyticsButton,
                               std::shared_ptr<ISceneLoader> sceneLoader)
{
    _loginService = std::move(loginService);
    _userAccountService = std::move(userAccountService);
    _screenBlocker = std::move(screenBlocker);
    _analyticsButton = std::move(analyticsButton);
    _sceneLoader = std::move(sceneLoader);
}

void TabAccountMain::Inject(engine::di::Container& container)
{
    // TryResolve may leave a pointer null; the label and the analytics call below are written to
    // cope with that.
    Construct(container.TryResolve<ILoginService>(), container.TryResolve<IUserAccountService>(),
              container.TryResolve<IScreenBlocker>(), container.TryResolve<Analytics::IEventsButton>(),
              container.TryResolve<ISceneLoader>());
}

void TabAccountMain::Start()
{
    if (auto* b = _buttonChangeEmail.Get()) b->OnClick().AddListener(this, &TabAccountMain::OnChangeEmail);
    if (auto* b = _buttonChangePassword.Get()) b->OnClick().AddListener(this, &TabAccountMain::OnChangePassword);
    if (auto* b = _buttonDeleteAccount.Get()) b->OnClick().AddListener(this, &TabAccountMain::OnDeleteAccount);
    if (auto* b = _buttonLogout.Get()) b->OnClick().AddListener(this, &TabAccountMain::OnLogout);
}

void TabAccountMain::OnEnable()
{
    // Read again at each enabling, so an address changed on another tab shows on return. Without a
    // service or an address the label gets an empty text, which also wipes the address shown
    // before.
    if (auto* label = _emailLable.Get())
        label->SetText(_userAccountService ? _userAccountService->Email().value_or("") : "");
}

void TabAccountMain::OnChangeEmail()
{
    AudioManager::Click();
    if (auto* tab = _tabAccount.Get()) tab->GoToState(TabAccountState::ChangeEmail);
}

void TabAccountMain::OnChangePassword()
{
    AudioManager::Click();
    if (auto* tab = _tabAccount.Get()) tab->GoToState(TabAccountState::Password);
}

void TabAccountMain::OnDeleteAccount()
{
    AudioManager::Click();
    if (auto* tab = _tabAccount.Get()) tab->GoToState(TabAccountState::DeleteAccount);
}

// A click handler cannot await, so the task is let go here and nobody learns its result.
void TabAccountMain::OnLogout() { Logout().Forget(); }

engine::Task<> TabAccountMain::Logout()
{
    AudioManager::Click();
    // Logged before the sign-out starts, so the event counts clicks, whatever the sign-out then
    // comes to.
    if (_analyticsButton) _analyticsButton->LogEventButtonClicked("sign_out");
    // Nothing follows the await in this method: the way to the menu is left to SignOutToMenu,
    // which is why it gets the scene loader as well.
    auto signOut = AccountReplies::SignOutToMenu(_loginService, _screenBlocker, s_logoutBlockTag, false, _sceneLoader);
    co_await signOut;
}

} // namespace Velmora::Parents
