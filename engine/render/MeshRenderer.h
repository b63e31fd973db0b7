#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace engine {

class Mesh;

// Holds the mesh that a mesh renderer draws and a mesh collider tests.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    template <class V>
    void Fields(V& v)
    {
        v("_mesh", _mesh);
    }
    const char* TypeName() const override { return "MeshFilter"; }

private:
    std::shared_ptr<Mesh> _mesh;
};

// Draws the mesh of the object's MeshFilter with its material's "_MainTex" and "_Color"
// (or the material's own program).
class MeshRenderer : public Renderer {
public:
    MeshRenderer();
    Bounds GetBounds() const override;
    void Draw(DrawContext& context) override;
    const char* TypeName() const override { return "MeshRenderer"; }
};

} // namespace engine
