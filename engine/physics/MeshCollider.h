#pragma once
#include "engine/physics/Collider.h"

#include <memory>

namespace engine {

class Mesh;

// The triangles of a mesh (its own, or the object's MeshFilter mesh) as a collider. Like a
// surface seen from one side: rays hit triangles from their front only (a quad from -z).
class MeshCollider : public Collider {
public:
    // The mesh tested; the MeshFilter's when none is set.
    std::shared_ptr<Mesh> SharedMesh() const;
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    Bounds GetBounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

    template <class V>
    void Fields(V& v)
    {
        v("_mesh", _mesh)("_isTrigger", _isTrigger);
    }
    const char* TypeName() const override { return "MeshCollider"; }

private:
    std::shared_ptr<Mesh> _mesh;
};

} // namespace engine
