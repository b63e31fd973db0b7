#include "GameContents/games/comparison/ZentrimCompany_comparison_fb2d63c4/PaintedPart.h"

#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace GameContents::ZentrimCompany_comparison_fb2d63c4 {

namespace {

struct TexelBox {
    int x0, y0, x1, y1; // the painted texels, [x0, x1) by [y0, y1)
};

bool Near(engine::Color32 a, engine::Color32 b)
{
    constexpr int kTolerance = 24;
    return std::abs(int(a.r) - int(b.r)) <= kTolerance && std::abs(int(a.g) - int(b.g)) <= kTolerance &&
           std::abs(int(a.b) - int(b.b)) <= kTolerance && (a.a >= 128) == (b.a >= 128);
}

// How far in from (x, y) the texels keep the colour they start with, stepping by (dx, dy), up to
// `most` texels: the width of a rim painted in one colour, or `most` when there is none.
int RimFrom(const engine::Texture& texture, int x, int y, int dx, int dy, int most)
{
    const engine::Color32 rim = texture.Texel(x, y);
    int k = 1;
    while (k < most && Near(texture.Texel(x + k * dx, y + k * dy), rim)) ++k;
    return k;
}

engine::Rect ShareOf(const engine::Rect& r, const TexelBox& b)
{
    return {(float(b.x0) - r.x) / r.width, (float(b.y0) - r.y) / r.height, float(b.x1 - b.x0) / r.width, float(b.y1 - b.y0) / r.height};
}

std::optional<TexelBox> Painted(const engine::Texture& texture, const engine::Rect& r)
{
    const int left = std::max(0, int(std::floor(r.x))), bottom = std::max(0, int(std::floor(r.y)));
    const int right = std::min(texture.Width(), int(std::ceil(r.XMax()))), top = std::min(texture.Height(), int(std::ceil(r.YMax())));
    TexelBox b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x)
            if (texture.Texel(x, y).a >= 128) {
                b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x + 1);
                b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y + 1);
            }
    if (b.x0 >= b.x1 || b.y0 >= b.y1) return std::nullopt;
    return b;
}

} // namespace

engine::Rect PaintedShare(const engine::Sprite& sprite, bool inside)
{
    const engine::Rect whole{0, 0, 1, 1};
    const engine::Texture2D* texture = sprite.GetTexture().get();
    const engine::Rect r = sprite.TextureRect();
    if (!texture || r.width < 1 || r.height < 1) return whole;
    auto painted = Painted(*texture, r);
    if (!painted) return whole;
    TexelBox b = *painted;
    if (inside) {
        // The rim each edge paints in one colour, read along the middle row and column; a picture
        // of one colour throughout has none.
        const int midX = (b.x0 + b.x1) / 2, midY = (b.y0 + b.y1) / 2;
        const int acrossX = (b.x1 - b.x0) / 2, acrossY = (b.y1 - b.y0) / 2;
        const int left = RimFrom(*texture, b.x0, midY, 1, 0, acrossX), right = RimFrom(*texture, b.x1 - 1, midY, -1, 0, acrossX);
        const int low = RimFrom(*texture, midX, b.y0, 0, 1, acrossY), high = RimFrom(*texture, midX, b.y1 - 1, 0, -1, acrossY);
        if (left < acrossX && right < acrossX) b.x0 += left, b.x1 -= right;
        if (low < acrossY && high < acrossY) b.y0 += low, b.y1 -= high;
    }
    return ShareOf(r, b);
}

engine::Rect PaintedRect(const engine::SceneObject* object, bool inside)
{
    auto* drawn = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!drawn || !drawn->GetSprite()) return {};
    engine::Rect share = PaintedShare(*drawn->GetSprite(), inside);
    // A flipped picture paints the mirrored part of the rect it draws.
    if (drawn->FlipX()) share.x = 1 - share.XMax();
    if (drawn->FlipY()) share.y = 1 - share.YMax();
    const engine::Bounds local = drawn->LocalBounds();
    const engine::Vector3 lo = local.Min(), size = local.Size();
    const float px0 = lo.x + share.x * size.x, px1 = lo.x + share.XMax() * size.x;
    const float py0 = lo.y + share.y * size.y, py1 = lo.y + share.YMax() * size.y;
    const engine::Matrix4x4 m = object->GetTransform()->LocalToWorldMatrix();
    engine::Bounds world(m.MultiplyPoint({px0, py0, 0}), engine::Vector3::Zero());
    world.Encapsulate(m.MultiplyPoint({px1, py0, 0}));
    world.Encapsulate(m.MultiplyPoint({px1, py1, 0}));
    world.Encapsulate(m.MultiplyPoint({px0, py1, 0}));
    const engine::Vector3 min = world.Min(), max = world.Max();
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

} // namespace GameContents::ZentrimCompany_comparison_fb2d63c4
