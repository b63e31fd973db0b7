#pragma once
#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace Velmora::StateMachine {

// One step of a flow. A state tells its machine when it is done, when it wants to go back
// and where it wants to go next.
template <class T>
class IState {
public:
    virtual ~IState() = default;
    virtual engine::EventAccessor<T> Completed() = 0;
    virtual engine::EventAccessor<> PreviousStateRequested() = 0;
    virtual engine::EventAccessor<T> NextStateRequested() = 0;
    virtual T Id() const = 0;
    virtual engine::Task<> Enter() = 0;
    virtual engine::Task<> Exit() = 0;
    virtual void Dispose() {}
};

class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
};

template <class T>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual engine::EventAccessor<> OnExitRequested() = 0;
    virtual engine::EventAccessor<T> StateCompleted() = 0;
    virtual engine::EventAccessor<T> OnStateUpdated() = 0;
    virtual void GoToState(T nextState, bool dontPushToHistory) = 0;
    virtual void Reset() = 0;
    virtual void Dispose() = 0;
};

// The login flow's states. The numbers are fixed: 8 names no state.
enum class StateId {
    None = 0,
    AutoLogin = 1,
    AutoLoginToOnboarding = 2,
    Registration = 3,
    MigrateProfiles = 4,
    Welcome = 5,
    Login = 6,
    Onboarding = 7,
    Menu = 9
};

} // namespace Velmora::StateMachine

namespace Velmora {
enum class OnboardingStateId { None = 0, Age = 1, Topics = 2, Name = 3, Avatar = 4 };
}
