#pragma once
#include "shell/login/StateBase.h"

#include "engine/di/Deps.h"

namespace Velmora {
class IInternetManager;
class ILocalStorageService;
class ILoginService;
} // namespace Velmora

namespace Velmora::StateMachine {

// The flow's first state: offline to the welcome screen, without a stored token to the
// registration state, otherwise the token is signed in again.
class AutoLoginState final : public StateBase<StateId> {
public:
    using Dependencies = engine::di::Deps<ILoginService, ILocalStorageService, IInternetManager>;
    AutoLoginState(std::shared_ptr<ILoginService> loginService, std::shared_ptr<ILocalStorageService> localStorageService,
                   std::shared_ptr<IInternetManager> internetManager);

    StateId Id() const override { return StateId::AutoLogin; }
    engine::Task<> Enter() override;
    engine::Task<> Exit() override { co_return; }

private:
    std::shared_ptr<ILoginService> _loginService;
    std::shared_ptr<ILocalStorageService> _localStorageService;
    std::shared_ptr<IInternetManager> _internetManager;
};

} // namespace Velmora::StateMachine
