#pragma once
#include "engine/core/Color.h"
#include "engine/render/LocalToPixel.h"

namespace engine {

class DrawContext;
class ParticleSystem;
class Rasterizer;
class UIParticle;
struct RasterState;

// Particles are quads of their size turned by their rotation (positive angles turn
// clockwise on screen), coloured by the particle (lifetime colour included) and drawn with
// the system's material: its "_MainTex" over the whole quad (white without one), its "_Color"
// and its shader's blend.

// A world particle system in one camera's pass: quads facing the camera at the particles'
// positions (relative to the system's transform in local simulation space, as they are in
// world space), sizes scaled by the transform.
void DrawWorldParticles(DrawContext& context, const ParticleSystem& system);

// The particle systems under an interface particle, in its local space: positions relative to
// it and sizes times its Scale(), coloured by `tint` too.
void DrawInterfaceParticles(Rasterizer& raster, const UIParticle& owner, Color tint, const RasterState& base,
                            const LocalToPixel& toPixel);

} // namespace engine
