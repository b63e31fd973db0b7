#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Velmora::UI {

// Takes the width and/or height of a target rect each time it is enabled.
class FillRectOnEnable : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> _targetRect;
    bool _horizontally = false;
    bool _vertically = true;

    template <class V>
    void Fields(V& v)
    {
        v("_targetRect", _targetRect)("_horizontally", _horizontally)("_vertically", _vertically);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

} // namespace Velmora::UI
