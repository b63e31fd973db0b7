#pragma once
#include <string>

namespace engine {

// Surface properties of colliders: friction combines as the geometric mean, bounciness as
// the larger of the two.
struct PhysicsMaterial2D {
    std::string name;
    float friction = 0.4f;
    float bounciness = 0.0f;
};

} // namespace engine
