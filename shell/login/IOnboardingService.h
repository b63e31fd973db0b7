#pragma once
#include "shell/accounts/Profile.h"
#include "shell/statemachine/IState.h"

#include "engine/core/Event.h"

#include <memory>

namespace Velmora {

// The onboarding questions about the child (age, topics, name, avatar) and the profile they fill.
class IOnboardingService {
public:
    virtual ~IOnboardingService() = default;
    virtual engine::EventAccessor<> OnStarted() = 0;
    virtual engine::EventAccessor<OnboardingStateId> OnStepStarted() = 0;
    virtual engine::EventAccessor<> OnCompleted() = 0;
    virtual engine::EventAccessor<> OnPreviousStatesExceeded() = 0;
    // The onboarding profile; the steps write its fields.
    virtual const std::shared_ptr<Profile>& GetProfile() const = 0;
    // The stored completion flag as read at start-up.
    virtual bool IsOnboardingCompleted() const = 0;
    virtual bool IsOnboardingRequired() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Start() = 0;
    virtual void NextStep() = 0;
    virtual void PreviousStep() = 0;
    virtual void Complete() = 0;
    virtual void Reset() = 0;
};

} // namespace Velmora
