#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Velmora::UI {

// Takes its parent's size each time it is enabled; in the login scene's portrait layout the
// parent's width and height trade places.
class StretchToParentOnEnable : public engine::Behaviour {
public:
    bool _horizontally = false;
    bool _vertically = true;

    template <class V>
    void Fields(V& v)
    {
        v("_horizontally", _horizontally)("_vertically", _vertically);
    }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

} // namespace Velmora::UI
