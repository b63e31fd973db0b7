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

namespace GameContents::ZentrimCompany_comparison_fb2d63c4 {

engine::Rect PaintedShare(const engine::Sprite& sprite)
{
    const engine::Rect whole{0, 0, 1, 1};
    const engine::Texture2D* texture = sprite.GetTexture().get();
    const engine::Rect r = sprite.TextureRect();
    if (!texture || r.width < 1 || r.height < 1) return whole;
    const int left = std::max(0, int(std::floor(r.x))), bottom = std::max(0, int(std::floor(r.y)));
    const int right = std::min(texture->Width(), int(std::ceil(r.XMax()))), top = std::min(texture->Height(), int(std::ceil(r.YMax())));
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x)
            if (texture->Texel(x, y).a >= 128) {
                x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
                y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
            }
    if (x0 >= x1 || y0 >= y1) return whole;
    return {(float(x0) - r.x) / r.width, (float(y0) - r.y) / r.height, float(x1 - x0) / r.width, float(y1 - y0) / r.height};
}

engine::Rect PaintedRect(const engine::SceneObject* object)
{
    auto* drawn = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!drawn || !drawn->GetSprite()) return {};
    engine::Rect share = PaintedShare(*drawn->GetSprite());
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
