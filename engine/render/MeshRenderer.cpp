/*
 * Draws the mesh held by the MeshFilter on the same object. Draw converts each vertex once to
 * pixels, texture coordinate and colour, then lets the triangles pick from those results by index.
 * GetBounds follows the same transform but leaves out the camera.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

MeshRenderer::MeshRenderer() { _sharedMaterial = std::make_shared<Material>(Shader::Find("Unlit/Transparent")); }

Bounds MeshRenderer::GetBounds() const
{
    auto* filter = GetComponent<MeshFilter>();
    // With nothing to measure, the bounds shrink to a point at the object's position.
    if (!filter || !filter->SharedMesh()) return Bounds(GetTransform()->Position(), Vector3::Zero());
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    const auto& verts = filter->SharedMesh()->vertices;
    if (verts.empty()) return Bounds(GetTransform()->Position(), Vector3::Zero());
    Bounds b(m.MultiplyPoint(verts[0]), Vector3::Zero());
    // Transforming every vertex gives a tighter box under rotation than transforming the mesh's
    // own box would.
    for (auto& v : verts) b.Encapsulate(m.MultiplyPoint(v));
    return b;
}

void MeshRenderer::Draw(DrawContext& context)
{
    auto* filter = GetComponent<MeshFilter>();
    // IsValid has to pass first, because the triangle loop below indexes the vertices without a
    // check of its own.
    if (!filter || !filter->SharedMesh() || !filter->SharedMesh()->IsValid()) return;
    const Mesh& mesh = *filter->SharedMesh();
    const Material* mat = EffectiveMaterial();
    RasterState state = context.BaseState();
    state.material = mat;
    // Without a material the base state's texture, shader and blend stay in force.
    if (mat) {
        state.texture = mat->MainTexture().get();
        if (mat->GetShader()) {
            state.shader = mat->GetShader().get();
            state.blend = mat->GetShader()->Blend();
        }
    }
    Vector2 offset = mat ? mat->MainTextureOffset() : Vector2{0, 0};
    Vector2 scale = mat ? mat->MainTextureScale() : Vector2{1, 1};
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    std::vector<RasterVertex> verts(mesh.vertices.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        verts[i].position = context.WorldToPixel(m.MultiplyPoint(mesh.vertices[i]));
        Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2{0, 0};
        // Scale comes before offset: u = 0.5 with scale 2 and offset 0.25 gives 1.25.
        verts[i].uv = {uv.x * scale.x + offset.x, uv.y * scale.y + offset.y};
        verts[i].color = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
    }
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3)
        context.Raster().DrawTriangle(verts[size_t(mesh.triangles[t])], verts[size_t(mesh.triangles[t + 1])],
                                      verts[size_t(mesh.triangles[t + 2])], state);
}

} // namespace engine
