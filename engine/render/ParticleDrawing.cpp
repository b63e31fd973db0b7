/*
 * Draws each live particle as one textured quad, for the world through a camera and for the
 * interface through a local-to-pixel function. Both paths first let ParticleState fill in
 * material, texture and texture block, then build each quad from a centre and the offsets from
 * Corners. Particles that are fully transparent or have no size are skipped before any corner is
 * computed.
 */
#include "engine/render/ParticleDrawing.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UIParticle.h"
#include "engine/core/Maths.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace engine {
namespace {

// Anticlockwise from bottom left, the same order as Corners, so index i means the same corner in
// both.
constexpr Vector2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// False when the material's texture cannot be drawn. `uv` is the quad's texture block: the
// whole texture, or the rectangle of the texture sheet's sprite.
bool ParticleState(const ParticleSystem& system, RasterState& state, Vector2 uv[4])
{
    for (int i = 0; i < 4; ++i) uv[i] = kUv[i];
    const Material* mat = system.RendererModule().material.get();
    if (mat) {
        state.material = mat;
        state.texture = mat->MainTexture().get();
        if (const auto& shader = mat->GetShader()) {
            state.shader = shader.get();
            state.blend = shader->Blend();
        }
    }
    const auto& sheet = system.TextureSheetAnimation();
    if (sheet.enabled) {
        // A sheet's first sprite overrides the material's texture but keeps its shader and blend.
        // Without a usable sprite the material's texture stays, drawn whole.
        if (auto sprite = sheet.GetSprite(0); sprite && sprite->GetTexture()) {
            state.texture = sprite->GetTexture().get();
            const Rect r = sprite->UvRect();
            const Vector2 block[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
            for (int i = 0; i < 4; ++i) uv[i] = block[i];
        }
    }
    // Having no texture is fine; only a texture of zero width stops the drawing.
    return !(state.texture && state.texture->Width() == 0);
}

// The corners of a particle's quad as offsets along two axes, anticlockwise from bottom left.
void Corners(float size, float rotationDegrees, Vector2 out[4])
{
    float h = size * 0.5f;
    // The minus sign makes positive angles turn clockwise. With size 2 and 90 degrees, the bottom
    // left corner (-1, -1) moves to (-1, 1), the top left.
    float a = -rotationDegrees * Maths::Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    const Vector2 square[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (int i = 0; i < 4; ++i) out[i] = {square[i].x * c - square[i].y * s, square[i].x * s + square[i].y * c};
}

} // namespace

void DrawWorldParticles(DrawContext& context, const ParticleSystem& system)
{
    if (system.Particles().empty() || !system.RendererModule().enabled) return;
    RasterState state = context.BaseState();
    Vector2 uv[4];
    if (!ParticleState(system, state, uv)) return;
    const Transform* t = system.GetTransform();
    const bool local = system.Main().simulationSpace == ParticleSystemSimulationSpace::Local;
    Matrix4x4 m = t->LocalToWorldMatrix();
    // Size follows the x scale alone, and its absolute value keeps particles of a mirrored
    // transform visible.
    float scale = std::fabs(t->LossyScale().x);
    // Quads face the camera: they lie along its right and up directions.
    Vector3 right = Vector3::Right(), up = Vector3::Up();
    if (const Camera* camera = context.GetCamera()) {
        right = camera->GetTransform()->Right();
        up = camera->GetTransform()->Up();
    }
    for (const Particle& p : system.Particles()) {
        Color color = system.ParticleColor(p);
        float size = system.ParticleSize(p) * scale;
        if (color.a <= 0 || size <= 0) continue;
        // World-space particles already hold world positions; applying the matrix to them would
        // move them twice.
        Vector3 centre = local ? m.MultiplyPoint(p.position) : p.position;
        Vector2 offsets[4];
        Corners(size, p.rotation, offsets);
        RasterVertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {context.WorldToPixel(centre + right * offsets[i].x + up * offsets[i].y), uv[i], color};
        context.Raster().DrawQuad(v, state);
    }
}

void DrawInterfaceParticles(Rasterizer& raster, const UIParticle& owner, Color tint, const RasterState& base,
                            const LocalToPixel& toPixel)
{
    const float scale = owner.Scale();
    // A scale of zero or less would leave every particle without size, so the whole owner is
    // skipped.
    if (scale <= 0) return;
    const Matrix4x4 toOwner = owner.GetTransform()->WorldToLocalMatrix();
    for (const ParticleSystem* system : owner.Systems()) {
        if (!system->IsActiveAndEnabled() || system->Particles().empty() || !system->RendererModule().enabled) continue;
        // A fresh copy for each system keeps one system's texture and blend from carrying over to
        // the next.
        RasterState state = base;
        Vector2 uv[4];
        if (!ParticleState(*system, state, uv)) continue;
        const bool local = system->Main().simulationSpace == ParticleSystemSimulationSpace::Local;
        // Particle positions into the owner's space, where Scale() spreads them from its origin.
        const Matrix4x4 m = local ? toOwner * system->GetTransform()->LocalToWorldMatrix() : toOwner;
        for (const Particle& p : system->Particles()) {
            Color color = system->ParticleColor(p) * tint;
            float size = system->ParticleSize(p) * scale;
            if (color.a <= 0 || size <= 0) continue;
            // Positions and sizes grow by the same factor, so the effect keeps its proportions: at
            // scale 10 a particle at (3, 0) of size 0.5 lands at (30, 0) with size 5.
            Vector3 c = m.MultiplyPoint(p.position) * scale;
            Vector2 offsets[4];
            Corners(size, p.rotation, offsets);
            RasterVertex v[4];
            // Depth is dropped here. The offsets are added in the owner's space, so `toPixel` maps
            // the corners and not just the centre.
            for (int i = 0; i < 4; ++i) v[i] = {toPixel({c.x + offsets[i].x, c.y + offsets[i].y}), uv[i], color};
            raster.DrawQuad(v, state);
        }
    }
}

} // namespace engine
