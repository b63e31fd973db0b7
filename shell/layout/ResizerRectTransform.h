#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class LayoutElement;
}

namespace Velmora {

// Gives up the room kept below the content while the on-screen keyboard is open.
class ResizerRectTransform : public engine::Behaviour {
public:
    static constexpr float ResizeSeconds = 0.25f;

    void Init();
    void Resize(bool isOpenKeyboard);
    void KillTween();

protected:
    void Awake() override { Init(); }

private:
    engine::Ref<engine::LayoutElement> _betterLayout;
    float _initialOffsetBottom = 0;
    engine::Tween _resizeTween;
};

} // namespace Velmora
