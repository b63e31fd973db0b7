#pragma once
#include "shell/userdata/IUserProfilesService.h"
#include "shell/login/StateBase.h"

#include "engine/di/Deps.h"

namespace Velmora::StateMachine {

// Registered with the flow though no transition names it: onboarding without profiles,
// otherwise the welcome screen.
class AutoLoginToOnboardingState final : public StateBase<StateId> {
public:
    using Dependencies = engine::di::Deps<IUserProfilesService>;
    explicit AutoLoginToOnboardingState(std::shared_ptr<IUserProfilesService> userProfilesService)
        : _userProfilesService(std::move(userProfilesService))
    {
    }

    StateId Id() const override { return StateId::AutoLoginToOnboarding; }
    engine::Task<> Enter() override
    {
        NextState(_userProfilesService->Profiles().empty() ? StateId::Onboarding : StateId::Welcome);
        co_return;
    }
    engine::Task<> Exit() override { co_return; }

private:
    std::shared_ptr<IUserProfilesService> _userProfilesService;
};

} // namespace Velmora::StateMachine
