#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Velmora::DevScenes {

// A developer experiment: shuffles the drawing order of a parent's children.
class RandomSiblingOrder : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> parent;

    // Gives every child a random sibling index in [0, 1000); its own children without a parent.
    void RandomizeSiblingOrder();

    const char* TypeName() const override { return "RandomSiblingOrder"; }
    template <class V>
    void Fields(V& v)
    {
        v("parent", parent);
    }
};

} // namespace Velmora::DevScenes
