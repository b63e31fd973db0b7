/*
 * Turns the clicks of two buttons into the screen's events. The login click is passed on at once,
 * while the start click first goes through a flag in local storage.
 */
#include "shell/login/WelcomeScreen.h"

#include "shell/accounts/ILocalStorageService.h"

#include "engine/di/Container.h"
#include "engine/ui/Button.h"

namespace Velmora::Login {

void WelcomeScreen::Construct(std::shared_ptr<ILocalStorageService> localStorageService)
{
    _localStorageService = std::move(localStorageService);
}

void WelcomeScreen::Inject(engine::di::Container& container)
{
    Construct(container.Resolve<ILocalStorageService>());
}

void WelcomeScreen::Start()
{
    if (auto* b = _buttonLogin.Get()) b->OnClick().AddListener(this, &WelcomeScreen::OnLogin);
    if (auto* b = _buttonStart.Get()) b->OnClick().AddListener(this, &WelcomeScreen::OnStart);
}

void WelcomeScreen::OnDestroy()
{
    if (auto* b = _buttonLogin.Get()) b->OnClick().RemoveAllListeners();
    if (auto* b = _buttonStart.Get()) b->OnClick().RemoveAllListeners();
}

engine::Task<> WelcomeScreen::GetStarted()
{
    // The screen may be destroyed while the read is pending, so it is checked before the event is
    // raised; the local storage pointer keeps the service alive meanwhile.
    engine::Ref<WelcomeScreen> self(this);
    if (_localStorageService) {
        auto storage = _localStorageService;
        auto read = storage->GetItem<bool>(FirstRunKey, false);
        // The write isn't awaited, so the event doesn't wait for it.
        if (!co_await read) storage->SetItem(FirstRunKey, true).Forget();
    }
    if (self) GetStartedClicked.Raise();
}

} // namespace Velmora::Login
