#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

class SceneObject;
class Transform;

// A component of a pooled instance that hears when the pool hands it out and takes it back.
class IPooledComponent {
public:
    virtual ~IPooledComponent() = default;
    virtual void OnReuse() = 0;
    virtual void OnRelease() = 0;
};

// Instances of templates kept for reuse: Reuse hands out an inactive kept instance of the
// template (or a new copy) placed at a position and rotation under a parent, active, after its
// pooled components' OnReuse; Release runs their OnRelease, deactivates it and keeps it.
// Instances destroyed while kept are skipped. Frame thread only.
class PrefabPool {
public:
    static SceneObject* Reuse(SceneObject* prefab, Vector3 position, Quaternion rotation, Transform* parent);
    // False for an object the pool did not hand out, or one already kept.
    static bool Release(SceneObject* instance);
    // Kept instances of the template that are still alive.
    static int CountKept(SceneObject* prefab);
    // Forgets every kept instance (they stay in their scenes).
    static void Clear();
};

} // namespace engine
