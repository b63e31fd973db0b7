#pragma once
#include "shell/login/StateBase.h"

#include "engine/async/CancellationToken.h"
#include "engine/di/Deps.h"

#include <optional>

namespace Velmora {
class ISceneLoader;
class ITransition;
} // namespace Velmora

namespace Velmora::StateMachine {

// Every road's end: the white transition, then the main menu scene in place of the login scene.
class MenuState final : public StateBase<StateId> {
public:
    using Dependencies = engine::di::Deps<ISceneLoader, ITransition>;
    MenuState(std::shared_ptr<ISceneLoader> sceneLoader, std::shared_ptr<ITransition> sceneTransitionView);

    StateId Id() const override { return StateId::Menu; }
    engine::Task<> Enter() override;
    engine::Task<> Exit() override { co_return; }
    void Dispose() override;

private:
    std::shared_ptr<ISceneLoader> _sceneLoader;
    std::shared_ptr<ITransition> _sceneTransitionView;
    std::optional<engine::CancellationTokenSource> _cancellationTokenSource;
};

} // namespace Velmora::StateMachine
