#include "shell/scenes/TransitionViewAbstract.h"

#include "shell/scenes/TransitionMove.h"

namespace Velmora::Scenes {

void TransitionViewAbstract::Awake()
{
    Hide(engine::GetCancellationTokenOnDestroy(this), 0).Forget();
}

engine::Task<> TransitionViewAbstract::Show(engine::CancellationToken token, float duration)
{
    auto life = GetAnchor();
    // Named first: GCC 12 destroys closure temporaries of a co_await expression twice.
    std::function<bool()> inProgress = [this] { return IsInProgress(); };
    std::function<engine::Task<>()> fade = [this, token, duration] { return OnShow(token, duration); };
    bool finished = co_await RunTransitionMove(life, _isShowInProgress, inProgress, token, fade);
    if (finished && life->alive) _onShowFinished.Raise();
}

engine::Task<> TransitionViewAbstract::Hide(engine::CancellationToken token, float duration)
{
    auto life = GetAnchor();
    // Named first: GCC 12 destroys closure temporaries of a co_await expression twice.
    std::function<bool()> inProgress = [this] { return IsInProgress(); };
    std::function<engine::Task<>()> fade = [this, token, duration] { return OnHide(token, duration); };
    bool finished = co_await RunTransitionMove(life, _isHideInProgress, inProgress, token, fade);
    if (finished && life->alive) _onHideFinished.Raise();
}

} // namespace Velmora::Scenes
