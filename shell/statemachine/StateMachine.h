/*
 * Moves between states that are looked up by id, listening only to the state it has entered. A
 * state's request for the next or previous state comes in through its events and ends in Move,
 * which detaches, awaits the old state's exit, attaches to the new one and awaits its entry. Going
 * back uses a history of the states left, or a callback that replaces it.
 */
#pragma once
#include "shell/statemachine/IState.h"

#include "engine/core/Log.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Velmora::StateMachine {

// Runs one state at a time over an id enumeration, with a history for going back. The
// states choose where to go; the machine runs their exit and enter steps as tasks.
template <class T>
class StateMachine : public IStateMachine<T> {
public:
    using StatePtr = std::shared_ptr<IState<T>>;

    // Each state needs an id of its own; a duplicate throws. When `onPreviousStateOverride` is
    // given, requests to go back call it and leave the history alone.
    StateMachine(const std::vector<StatePtr>& states, std::function<void()> onPreviousStateOverride = nullptr)
        : _onPreviousStateOverride(std::move(onPreviousStateOverride))
    {
        for (auto& s : states) {
            if (_states.count(s->Id())) throw std::invalid_argument("An item with the same key has already been added.");
            _states[s->Id()] = s;
        }
    }
    // The states are shared and may outlive the machine, so their events must not keep handlers
    // that point to it.
    ~StateMachine() override { Detach(); }

    engine::EventAccessor<> OnExitRequested() override { return engine::EventAccessor<>(_onExitRequested); }
    engine::EventAccessor<T> StateCompleted() override { return engine::EventAccessor<T>(_stateCompleted); }
    engine::EventAccessor<T> OnStateUpdated() override { return engine::EventAccessor<T>(_onStateUpdated); }

    // The task isn't awaited, so a caller can't rely on the exit and entry being finished when
    // this returns.
    void GoToState(T nextState, bool dontPushToHistory) override { Move(nextState, dontPushToHistory).Forget(); }

    // Runs no Exit on the current state. Since no state is current afterwards, going to the same
    // id enters it anew.
    void Reset() override
    {
        Detach();
        for (auto& [id, state] : _states)
            if (auto* r = dynamic_cast<IResetable*>(state.get())) r->Reset();
        _currentState = nullptr;
    }

    void Dispose() override
    {
        // Detached first, so events that states raise while being disposed of no longer reach the
        // machine.
        Detach();
        std::vector<StatePtr> states;
        for (auto& [id, s] : _states) states.push_back(s);
        for (auto& s : states) s->Dispose();
    }

    // Null before the first move and after Reset. While a state's Exit is running, this is still
    // the state being left.
    const StatePtr& CurrentState() const { return _currentState; }
    size_t HistoryCount() const { return _history.size(); }

private:
    engine::Task<> Move(T nextState, bool dontPushToHistory)
    {
        // An unknown id fails before anything changes, so the state left stays usable.
        auto target = _states.find(nextState);
        bool sameAsCurrent = _currentState && _currentState->Id() == nextState;
        if (target == _states.end() && !sameAsCurrent)
            throw std::out_of_range("StateMachine: no state for the requested id " + std::to_string(int(nextState)));
        if (!dontPushToHistory && _currentState) _history.push_back(_currentState);
        if (_currentState) {
            if (sameAsCurrent) co_return;
            // The local pointer keeps the state alive through its Exit, even if `_currentState`
            // changes during the wait.
            auto leaving = _currentState;
            // Before Exit, so a request raised while leaving can't start another move.
            Detach();
            co_await leaving->Exit();
        }
        _currentState = target->second;
        // Before Enter, so a state that completes or asks for the next one during its entry is
        // heard.
        Attach();
        _onStateUpdated.Raise(nextState);
        // Enter may itself lead to another move that replaces `_currentState`; the copy holds on
        // to the state whose entry is awaited.
        auto entering = _currentState;
        co_await entering->Enter();
    }

    void Attach()
    {
        _currentState->Completed().Add(this, &StateMachine::HandleCompleted);
        _currentState->PreviousStateRequested().Add(this, &StateMachine::HandlePrevious);
        _currentState->NextStateRequested().Add(this, &StateMachine::HandleNext);
        _attached = _currentState;
    }

    void Detach()
    {
        // Makes a repeated call harmless, as when Dispose is followed by the destructor.
        if (!_attached) return;
        _attached->Completed().Remove(this, &StateMachine::HandleCompleted);
        _attached->PreviousStateRequested().Remove(this, &StateMachine::HandlePrevious);
        _attached->NextStateRequested().Remove(this, &StateMachine::HandleNext);
        _attached = nullptr;
    }

    // Only passes the completion on; the machine stays in its state until a move is requested.
    void HandleCompleted(T id) { _stateCompleted.Raise(id); }
    void HandleNext(T id) { GoToState(id, false); }
    void HandlePrevious()
    {
        if (_onPreviousStateOverride) {
            _onPreviousStateOverride();
            return;
        }
        if (!_history.empty()) {
            auto previous = _history.back();
            _history.pop_back();
            if (!_currentState || previous->Id() != _currentState->Id()) {
                // True keeps the state being left out of the history. After A, B, C the history is
                // A, B; going back from C takes B out, enters it and leaves A, so the next step
                // back reaches A instead of C.
                GoToState(previous->Id(), true);
                return;
            }
        }
        _onExitRequested.Raise();
    }

    engine::Event<> _onExitRequested;
    engine::Event<T> _stateCompleted;
    engine::Event<T> _onStateUpdated;
    StatePtr _currentState;
    // The state whose events are connected, kept apart from `_currentState` because the two differ
    // during an exit.
    StatePtr _attached;
    std::map<T, StatePtr> _states;
    std::vector<StatePtr> _history;
    std::function<void()> _onPreviousStateOverride;
};

} // namespace Velmora::StateMachine
