/*
 * Computes the bounds of a mesh, checks its arrays and builds the unit quad.
 */
#include "engine/render/Mesh.h"

namespace engine {

Bounds Mesh::GetBounds() const
{
    if (vertices.empty()) return {};
    Bounds b(vertices[0], Vector3::Zero());
    for (auto& v : vertices) b.Encapsulate(v);
    return b;
}

bool Mesh::IsValid() const
{
    if (triangles.size() % 3 != 0) return false;
    for (int i : triangles)
        if (i < 0 || size_t(i) >= vertices.size()) return false;
    // Colours are not checked, as MeshRenderer uses white past their end.
    return uv.empty() || uv.size() == vertices.size();
}

std::shared_ptr<Mesh> Mesh::Quad()
{
    auto m = std::make_shared<Mesh>();
    m->SetName("Quad");
    m->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    m->uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Both triangles share the diagonal from corner 0 to corner 3.
    m->triangles = {0, 3, 1, 3, 0, 2};
    return m;
}

} // namespace engine
