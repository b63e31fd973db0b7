#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class ScrollRect;
} // namespace engine

namespace Velmora {

// Fades a group in as a horizontal scroll view moves past `offset`, fully in `end` further on.
class UIFadeScrollView : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float po = 0;
    float end = 1;
    float offset = 0;

    template <class V>
    void Fields(V& v)
    {
        v("scrollRect", scrollRect)("canvasGroup", canvasGroup)("end", end)("offset", offset);
    }

protected:
    void Update() override;
};

} // namespace Velmora
