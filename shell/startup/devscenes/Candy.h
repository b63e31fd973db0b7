#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <vector>

namespace engine {
class SceneObject;
class LineRenderer;
} // namespace engine

namespace Velmora::DevScenes {

// A developer experiment: a candy that jumps on Space and draws the arc it would fly.
class Candy : public engine::Behaviour {
public:
    static constexpr int s_arcPoints = 50;
    static constexpr float s_arcStep = 0.1f;

    engine::Ref<engine::LineRenderer> _lr;
    engine::Ref<engine::SceneObject> _sphere;
    float _force = 500.0f;
    float _collisionCheckRadius = 0.1f;
    float _mass = 0.0f;
    engine::Vector2 _vel;

    // The arc from one unit above the candy: up to 50 points, ending at the first that
    // touches a 2D collider.
    std::vector<engine::Vector2> SimulateArc() const;
    void DrawTrajectory();
    // Moves by the input axes at 5 units a second; E and Q turn it by half a degree a call.
    void Movements();

    const char* TypeName() const override { return "Candy"; }
    template <class V>
    void Fields(V& v)
    {
        v("_lr", _lr)("_sphere", _sphere)("_force", _force)("_collisionCheckRadius", _collisionCheckRadius);
    }

protected:
    void Start() override;
    void Update() override;
};

} // namespace Velmora::DevScenes
