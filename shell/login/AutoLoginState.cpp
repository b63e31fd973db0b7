/*
 * Picks the login flow's next state from three checks made in order: connectivity, the stored
 * token, and the answer of the login service. Each branch requests its state and then ends, so a
 * run that completes asks for exactly one transition.
 */
#include "shell/login/AutoLoginState.h"

#include "shell/accounts/ILocalStorageService.h"
#include "shell/login/ILoginService.h"
#include "shell/services/IInternetManager.h"

#include "engine/core/Log.h"

#include <exception>

namespace Velmora::StateMachine {

AutoLoginState::AutoLoginState(std::shared_ptr<ILoginService> loginService,
                               std::shared_ptr<ILocalStorageService> localStorageService,
                               std::shared_ptr<IInternetManager> internetManager)
    : _loginService(std::move(loginService)), _localStorageService(std::move(localStorageService)),
      _internetManager(std::move(internetManager))
{
}

engine::Task<> AutoLoginState::Enter()
{
    if (!_internetManager->IsInternetWorking()) {
        NextState(StateId::Welcome);
        co_return;
    }
    auto read = _localStorageService->GetItem<std::string>("AuthToken");
    const std::string token = co_await read;
    if (token.empty()) {
        NextState(StateId::Registration);
        co_return;
    }
    // Declared outside the try so that the transition is requested after it: an exception leaves
    // the value false and leads to Registration, and an error in the transition itself is not
    // mistaken for a failed sign-in.
    bool signedIn = false;
    try {
        auto login = _loginService->Login(std::nullopt, token, false);
        signedIn = co_await login;
    } catch (const std::exception& e) {
        // A sign-in that ends in an error leaves the state as a refused one does.
        engine::Log::Error(std::string("[AutoLoginState] ") + e.what());
    }
    NextState(signedIn ? StateId::Onboarding : StateId::Registration);
}

} // namespace Velmora::StateMachine
