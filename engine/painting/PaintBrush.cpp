/*
 * Spreads a brush hit over the paintable textures and works out the paint at a single point.
 * PaintAt hands the brush to each live texture's Paint, which calls back into Sample for the
 * texels in reach, and Sample multiplies the brush colour by Tile.
 */
#include "engine/painting/PaintBrush.h"

#include "engine/core/Maths.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/painting/PaintableTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PaintBrush::PaintAt(Vector3 worldPoint) const
{
    auto list = PaintableTexture::Instances(); // painting never adds surfaces, but be safe
    for (PaintableTexture* p : list)
        if (p->IsActiveAndEnabled() && !p->IsDestroying()) p->Paint(*this, worldPoint);
}

Color PaintBrush::Tile(Vector3 world) const
{
    if (!_tileTexture || _tileTexture->Width() == 0) return Color::White();
    Vector3 p = _tileTransform ? _tileTransform->InverseTransformPoint(world) : world;
    // The tile repeats whatever the texture's own wrap mode says.
    float u = p.x - std::floor(p.x), v = p.y - std::floor(p.y);
    return _tileTexture->Sample(u, v);
}

bool PaintSphere::Sample(Vector2 offset, Vector3 world, Color& paint) const
{
    float d = offset.Magnitude();
    if (d > 1) return false;
    // Strength is 1 - d^hardness: halfway out, hardness 1 gives 0.5 and hardness 4 gives 0.9375.
    // The floor keeps the exponent above zero.
    float strength = 1 - std::pow(d, std::max(_hardness, 1e-3f));
    Color c = _color * Tile(world);
    paint = {c.r, c.g, c.b, _color.a * _opacity * strength};
    return true;
}

bool PaintDecal::Sample(Vector2 offset, Vector3 world, Color& paint) const
{
    if (!_shape || _shape->Width() == 0) {
        if (offset.Magnitude() > 1) return false;
        Color c = _color * Tile(world);
        paint = {c.r, c.g, c.b, _color.a * _opacity};
        return true;
    }
    // Turning the offset back by the angle, instead of turning the stamp, lets the square test and
    // the lookup stay axis-aligned.
    float r = -_angle * Maths::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    Vector2 o{cs * offset.x - sn * offset.y, sn * offset.x + cs * offset.y};
    if (std::fabs(o.x) > 1 || std::fabs(o.y) > 1) return false;
    Color s = _shape->Sample(o.x * 0.5f + 0.5f, o.y * 0.5f + 0.5f);
    Color c = _color * s * Tile(world);
    paint = {c.r, c.g, c.b, _color.a * _opacity * s.a};
    return true;
}

} // namespace engine
