/*
 * Lets a state steer its machine without holding a reference to it: the state calls a protected
 * method, which raises an event that the machine can reach through an accessor. The onboarding
 * layer on top turns back, submit and skip clicks into an analytics entry followed by such a
 * request.
 */
#pragma once
#include "shell/services/analytics/IEventsButton.h"
#include "shell/statemachine/IState.h"

#include "engine/core/Event.h"
#include "engine/reactive/IDisposable.h"

#include <memory>
#include <string>

namespace Velmora::StateMachine {

// The base of the login flow's states: the three requests a state makes of its machine.
template <class T>
class StateBase : public IState<T>, public engine::IDisposable {
public:
    engine::EventAccessor<T> Completed() override { return engine::EventAccessor<T>(_completed); }
    engine::EventAccessor<> PreviousStateRequested() override { return engine::EventAccessor<>(_previousStateRequested); }
    engine::EventAccessor<T> NextStateRequested() override { return engine::EventAccessor<T>(_nextStateRequested); }
    void Dispose() override {}

protected:
    void NextState(T nextStateId) { _nextStateRequested.Raise(nextStateId); }
    // Passes the state's own id, whereas NextState passes the id of the state to go to.
    void Complete() { _completed.Raise(this->Id()); }
    void PreviousState() { _previousStateRequested.Raise(); }

private:
    engine::Event<T> _completed;
    engine::Event<> _previousStateRequested;
    engine::Event<T> _nextStateRequested;
};

template <class T>
class ResetableState : public StateBase<T>, public IResetable {
};

// The welcome state and the onboarding steps: their buttons' analytics under one scene id.
template <class T>
class OnboardingStateBase : public StateBase<T> {
public:
    // The pointer must not be null, as the click handlers use it unchecked.
    explicit OnboardingStateBase(std::shared_ptr<Analytics::IEventsButton> eventsButton)
        : _eventsButton(std::move(eventsButton))
    {
    }

    virtual std::string AnalyticsSceneId() const = 0;

    void OnBackClicked()
    {
        _eventsButton->LogEventButtonClickedWithCustomScene("back", AnalyticsSceneId());
        this->PreviousState();
    }
    void OnSubmitClicked()
    {
        // The hook runs first, so an exception in it leaves the click unlogged and the state
        // uncompleted. Complete comes last because its listeners may move on from this state.
        OnSubmit();
        _eventsButton->LogEventButtonClickedWithCustomScene("onboarding_continue", AnalyticsSceneId());
        this->Complete();
    }
    void OnSkipClicked()
    {
        // Skipping completes the state just as submitting does; only the hook and the logged
        // button name tell the two apart.
        OnSkip();
        _eventsButton->LogEventButtonClickedWithCustomScene("onboarding_skip", AnalyticsSceneId());
        this->Complete();
    }

protected:
    virtual void OnSubmit() {}
    virtual void OnSkip() {}

    std::shared_ptr<Analytics::IEventsButton> _eventsButton;
};

} // namespace Velmora::StateMachine
