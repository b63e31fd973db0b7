#pragma once
#include "shell/scenes/ITransition.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

#include <memory>

namespace engine {
class CanvasGroup;
}

namespace Velmora::Scenes {

// The app's one white cover for scene changes: a canvas of its own above every other canvas,
// kept across scene loads, built at the container's initialize step.
class WhiteScreenSceneTransitionView : public ITransition, public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Contracts<ITransition, engine::di::IInitializable>;

    static constexpr const char* ObjectName = "SceneTransitionView";
    static constexpr int SortingOrder = 10000;

    explicit WhiteScreenSceneTransitionView(float defaultDuration);
    ~WhiteScreenSceneTransitionView() override;

    void Initialize() override;

    engine::EventAccessor<> OnShowFinished() override { return engine::EventAccessor<>(_onShowFinished); }
    engine::EventAccessor<> OnHideFinished() override { return engine::EventAccessor<>(_onHideFinished); }
    // A show or a hide is running.
    bool IsInProgress() const override { return _isShowInProgress || _isHideInProgress; }
    engine::Task<> Show(engine::CancellationToken token, float duration) override;
    engine::Task<> Hide(engine::CancellationToken token, float duration) override;

    // The overlay's alpha group (null before Initialize and after the engine went away).
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

private:
    engine::Task<> FadeIn(engine::CancellationToken token, float duration);
    engine::Task<> FadeOut(engine::CancellationToken token, float duration);
    void SetInputBlocking(bool blocking);

    engine::Event<> _onShowFinished;
    engine::Event<> _onHideFinished;
    float _defaultDuration;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _isShowInProgress = false;
    bool _isHideInProgress = false;
    // Read by moves that resume after this view is gone.
    std::shared_ptr<engine::detail::Anchor> _life = std::make_shared<engine::detail::Anchor>();
};

} // namespace Velmora::Scenes
