/*
 * Serves as a junction in the state machine: Enter reads connection, login and onboarding status,
 * requests the next state and finishes, while Exit has nothing to undo.
 */
#pragma once
#include "shell/login/IOnboardingService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/login/StateBase.h"
#include "shell/services/IInternetManager.h"

#include "engine/di/Deps.h"

namespace Velmora::StateMachine {

// Passes on at once: to the welcome screen, or to the menu once no onboarding is needed.
class RegistrationState final : public StateBase<StateId> {
public:
    using Dependencies = engine::di::Deps<IInternetManager, IUserAccountService, IOnboardingService>;
    RegistrationState(std::shared_ptr<IInternetManager> internetManager,
                      std::shared_ptr<IUserAccountService> userAccountService,
                      std::shared_ptr<IOnboardingService> onboardingService)
        : _internetManager(std::move(internetManager)), _userAccountService(std::move(userAccountService)),
          _onboardingService(std::move(onboardingService))
    {
    }

    StateId Id() const override { return StateId::Registration; }
    engine::Task<> Enter() override
    {
        // Offline or already logged in leads to Welcome without asking about onboarding. Only for
        // a user who is online and logged out does that answer decide: required gives Welcome, not
        // required gives Menu.
        if (!_internetManager->IsInternetWorking() || _userAccountService->IsLoggedIn())
            NextState(StateId::Welcome);
        else
            NextState(_onboardingService->IsOnboardingRequired() ? StateId::Welcome : StateId::Menu);
        // Nothing is awaited; the co_return is what makes this body a coroutine, so it can return
        // a Task.
        co_return;
    }
    engine::Task<> Exit() override { co_return; }

private:
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<IUserAccountService> _userAccountService;
    std::shared_ptr<IOnboardingService> _onboardingService;
};

} // namespace Velmora::StateMachine
