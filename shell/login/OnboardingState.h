/*
 * Declares the outer state that wraps the question steps. Step order lives in the service, not
 * here: the handlers pass completions to it and its choices to the inner machine.
 */
#pragma once
#include "shell/login/IOnboardingService.h"
#include "shell/login/StateBase.h"
#include "shell/statemachine/StateMachine.h"

#include "engine/di/Deps.h"

#include <memory>
#include <vector>

namespace Velmora::StateMachine {

// The onboarding questions, on a machine of their own whose back requests go to the
// onboarding service's previous step.
class OnboardingState final : public StateBase<StateId> {
public:
    using Steps = std::vector<std::shared_ptr<IState<OnboardingStateId>>>;
    using Dependencies = engine::di::Deps<IOnboardingService>;
    OnboardingState(std::shared_ptr<IOnboardingService> onboardingService, Steps steps);

    StateId Id() const override { return StateId::Onboarding; }
    engine::Task<> Enter() override;
    engine::Task<> Exit() override;
    void Dispose() override;
    StateMachine<OnboardingStateId>& Inner() { return *_stateMachine; }

private:
    void Unsubscribe();
    // Answers two events: the service stepping back past the first question (index 0 becomes -1)
    // and the inner machine's exit request.
    void OnPreviousExceeded() { PreviousState(); }
    // The finished step's id is ignored, since the service counts with its own index.
    void OnStepCompleted(OnboardingStateId) { _onboardingService->NextStep(); }
    void OnStepStarted(OnboardingStateId step) { _stateMachine->GoToState(step, false); }
    void OnCompleted() { NextState(StateId::Menu); }

    std::shared_ptr<IOnboardingService> _onboardingService;
    std::unique_ptr<StateMachine<OnboardingStateId>> _stateMachine;
};

} // namespace Velmora::StateMachine
