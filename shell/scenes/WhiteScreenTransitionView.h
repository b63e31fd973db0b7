#pragma once
#include "shell/scenes/TransitionViewAbstract.h"

#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace Velmora::Scenes {

// A local white fade inside one scene, over an editor-set alpha group. Its fades end with the
// component, whatever token the caller passed.
class WhiteScreenTransitionView : public TransitionViewAbstract {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _duration = 0.5f;

    template <class V>
    void Fields(V& v)
    {
        v("_canvasGroup", _canvasGroup)("_duration", _duration);
    }

protected:
    engine::Task<> OnShow(engine::CancellationToken token, float duration) override;
    engine::Task<> OnHide(engine::CancellationToken token, float duration) override;

private:
    engine::Task<> FadeTo(float alpha, float duration);
};

} // namespace Velmora::Scenes
