/*
 * Ties the onboarding service to an inner machine of question steps. The service picks a step and
 * raises it, the inner machine enters it, and its completion asks the service for the next one.
 */
#include "shell/login/OnboardingState.h"

#include "shell/layout/LoginScreenOrientationManager.h"

#include "engine/async/Delay.h"

namespace Velmora::StateMachine {

OnboardingState::OnboardingState(std::shared_ptr<IOnboardingService> onboardingService, Steps steps)
    : _onboardingService(std::move(onboardingService))
{
    // The callback holds the service rather than this state, so it does not depend on the state's
    // lifetime.
    auto service = _onboardingService;
    _stateMachine = std::make_unique<StateMachine<OnboardingStateId>>(steps, [service] { service->PreviousStep(); });
}

engine::Task<> OnboardingState::Enter()
{
    // Clears what an earlier Enter left, so no handler is registered twice.
    Unsubscribe();
    _onboardingService->OnPreviousStatesExceeded().Add(this, &OnboardingState::OnPreviousExceeded);
    _stateMachine->OnExitRequested().Add(this, &OnboardingState::OnPreviousExceeded);
    // The stored completed flag and the profile arrive asynchronously; before that,
    // IsOnboardingRequired would judge by defaults.
    auto service = _onboardingService;
    while (!service->IsInitialized()) co_await engine::Tasks::NextFrame();
    if (!service->IsOnboardingRequired()) {
        NextState(StateId::Menu);
        co_return;
    }
    LoginScreenOrientationManager::RequestDefaultOrientation().Forget();
    _stateMachine->StateCompleted().Add(this, &OnboardingState::OnStepCompleted);
    service->OnStepStarted().Add(this, &OnboardingState::OnStepStarted);
    service->OnCompleted().Add(this, &OnboardingState::OnCompleted);
    // Comes last because Start raises the first step within the call, and a handler added later
    // would miss it.
    service->Start();
}

engine::Task<> OnboardingState::Exit()
{
    _stateMachine->Reset();
    Unsubscribe();
    co_return;
}

void OnboardingState::Unsubscribe()
{
    _onboardingService->OnPreviousStatesExceeded().Remove(this, &OnboardingState::OnPreviousExceeded);
    _stateMachine->OnExitRequested().Remove(this, &OnboardingState::OnPreviousExceeded);
    _stateMachine->StateCompleted().Remove(this, &OnboardingState::OnStepCompleted);
    _onboardingService->OnStepStarted().Remove(this, &OnboardingState::OnStepStarted);
    _onboardingService->OnCompleted().Remove(this, &OnboardingState::OnCompleted);
}

void OnboardingState::Dispose()
{
    Unsubscribe();
    _stateMachine->Dispose();
}

} // namespace Velmora::StateMachine
