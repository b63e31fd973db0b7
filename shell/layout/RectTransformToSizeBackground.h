#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace Velmora {

// Narrows a stretched background to its picture's width, centred, on canvases wider than it.
class RectTransformToSizeBackground : public engine::Behaviour {
public:
    int backgroundWidth = 2349;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;

    void Init();

    template <class V>
    void Fields(V& v)
    {
        v("backgroundWidth", backgroundWidth)("canvas", canvas)("rectTransform", rectTransform);
    }

protected:
    void Start() override { Init(); }
};

} // namespace Velmora
