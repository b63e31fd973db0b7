#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/AnchorOverride.h"

namespace engine {
class RectTransform;
}

namespace Velmora::DevScenes {

// A developer experiment: moves an anchored object onto another rectangle.
class SetAsAnchorTarget : public engine::Behaviour {
public:
    engine::Ref<engine::AnchorOverride> affectedObject;

    // Makes `rect` the target of the first reference of the affected object's current anchor set;
    // nothing changes without an affected object, a current set or a reference in it.
    void SetTarget(engine::RectTransform* rect);

    const char* TypeName() const override { return "SetAsAnchorTarget"; }
    template <class V>
    void Fields(V& v)
    {
        v("affectedObject", affectedObject);
    }
};

} // namespace Velmora::DevScenes
