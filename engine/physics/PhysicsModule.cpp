/*
 * Registers the component types of the physics module, 2D and 3D, with the registry it is given,
 * each under a text name. A component type that scene documents should be able to name needs its
 * own line here.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Mesh.h"

namespace engine {

void RegisterPhysics(Registry& r)
{
    // The string is spelled like the class, but it is a separate literal: renaming a class does
    // not change the name that documents use.
    r.RegisterComponent<BoxCollider2D>("BoxCollider2D");
    r.RegisterComponent<CircleCollider2D>("CircleCollider2D");
    r.RegisterComponent<CapsuleCollider2D>("CapsuleCollider2D");
    r.RegisterComponent<PolygonCollider2D>("PolygonCollider2D");
    r.RegisterComponent<EdgeCollider2D>("EdgeCollider2D");
    r.RegisterComponent<Rigidbody2D>("Rigidbody2D");
    r.RegisterComponent<MeshCollider>("MeshCollider");
    r.RegisterComponent<BoxCollider>("BoxCollider");
    // These two strings equal what TypeName returns for the same classes, so keep both in step.
    r.RegisterComponent<Physics2DRaycaster>("Physics2DRaycaster");
    r.RegisterComponent<PhysicsRaycaster>("PhysicsRaycaster");
}

} // namespace engine
