#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

namespace Velmora::DevScenes {

// A developer experiment: a jump on Space under a strong gravity whose sideways offset flips
// at the top of the jump.
class Candy2 : public engine::Behaviour {
public:
    float gravity2 = 100.0f;
    float jump = 5.0f;
    float yVel = 0.0f;
    float gravity = 0.0f;
    engine::Vector3 offset;
    bool g = false;

    const char* TypeName() const override { return "Candy2"; }
    template <class V>
    void Fields(V& v)
    {
        v("gravity2", gravity2)("jump", jump)("offset", offset);
    }

protected:
    void Update() override;
};

} // namespace Velmora::DevScenes
