/*
 * Plays the transition, waits for it, then asks the loader for the menu scene.
 */
#include "shell/login/MenuState.h"

#include "shell/login/SignUpController.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/scenes/ITransition.h"

namespace Velmora::StateMachine {

MenuState::MenuState(std::shared_ptr<ISceneLoader> sceneLoader, std::shared_ptr<ITransition> sceneTransitionView)
    : _sceneLoader(std::move(sceneLoader)), _sceneTransitionView(std::move(sceneTransitionView))
{
}

engine::Task<> MenuState::Enter()
{
    if (!_cancellationTokenSource) _cancellationTokenSource.emplace();
    // Set through the class, not an instance, so the value would otherwise carry over to the next
    // sign-up.
    Login::SignUpController::LoginStepToStartWith = Login::SignUpStep::Default;
    // Held by the coroutine itself, so the load after the wait does not read a member.
    auto loader = _sceneLoader;
    auto show = _sceneTransitionView->Show(_cancellationTokenSource->Token(), -1);
    co_await show;
    loader->LoadWithTransition(SceneId::Menu);
}

void MenuState::Dispose()
{
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    // Dropped after cancelling, so a later Enter makes a fresh source.
    _cancellationTokenSource.reset();
}

} // namespace Velmora::StateMachine
