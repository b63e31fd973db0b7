#pragma once

namespace engine {

class Registry;

// Names the physics component types for scene documents ("BoxCollider2D", "Rigidbody2D"...).
void RegisterPhysics(Registry& registry);

} // namespace engine
