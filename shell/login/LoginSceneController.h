/*
 * Ties the container's lifecycle calls to a shared state machine: initializing subscribes to the
 * exit request and enters the first state, the handler moves on to the menu, and disposing takes
 * the subscription away again.
 */
#pragma once
#include "shell/statemachine/IState.h"

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/reactive/IDisposable.h"

#include <memory>

namespace Velmora::StateMachine {

class ILoginSceneController {
public:
    virtual ~ILoginSceneController() = default;
};

// Starts the login flow in the auto-login state; the flow's exit request ends in the menu.
class LoginSceneController final : public ILoginSceneController,
                                   public engine::di::IInitializable,
                                   public engine::IDisposable {
public:
    using Interfaces = engine::di::Contracts<ILoginSceneController, engine::di::IInitializable, engine::IDisposable>;

    explicit LoginSceneController(std::shared_ptr<IStateMachine<StateId>> stateMachine)
        : _stateMachine(std::move(stateMachine))
    {
    }
    void Initialize() override
    {
        // Subscribed before the first transition, so an exit request raised while that state is
        // being entered is not missed.
        _stateMachine->OnExitRequested().Add(this, &LoginSceneController::OnExitRequested);
        _stateMachine->GoToState(StateId::AutoLogin, false);
    }
    // The state machine is shared and can outlive this controller, so its handler must not stay
    // behind.
    void Dispose() override { _stateMachine->OnExitRequested().Remove(this, &LoginSceneController::OnExitRequested); }
    void OnExitRequested() { _stateMachine->GoToState(StateId::Menu, false); }

private:
    std::shared_ptr<IStateMachine<StateId>> _stateMachine;
};

} // namespace Velmora::StateMachine
