#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace Velmora::DevScenes {

// A developer experiment: 1.5 s after start, throws `Projectile` from `myTransform` to
// `Target` along a ballistic arc at `firingAngle` degrees.
class ThrowSimulation : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Transform> Projectile;
    engine::Ref<engine::Transform> myTransform;
    float firingAngle = 45.0f;
    float gravity = 9.8f;

    // The flight for a distance: launch speed along and across the throw, and its duration.
    struct Flight {
        float vx = 0, vy = 0, duration = 0;
    };
    static Flight ComputeFlight(float distance, float firingAngleDegrees, float gravity);

    const char* TypeName() const override { return "ThrowSimulation"; }
    template <class V>
    void Fields(V& v)
    {
        v("Target", Target)("Projectile", Projectile)("myTransform", myTransform)("firingAngle", firingAngle)("gravity", gravity);
    }

protected:
    void Start() override { StartRoutine(SimulateProjectile()); }

private:
    engine::Routine SimulateProjectile();
};

} // namespace Velmora::DevScenes
