/*
 * Cuts a sprite's rectangle into textured quads. Each axis is first split at the borders into
 * three spans, and the two axes together give a grid of nine cells. In Tiled mode the middle spans
 * are further divided into repeats. Quads are appended to the caller's list, which is not cleared.
 */
#include "engine/render/SpriteGeometry.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Splits one axis into [start border | centre | end border] positions, local and uv.
struct Axis {
    float p[4];
    float t[4];
};

Axis MakeAxis(float localMin, float localSize, float uvMin, float uvSize, float b0px, float b1px, float pxSize,
              float unitsPerPixel)
{
    float b0 = b0px * unitsPerPixel, b1 = b1px * unitsPerPixel;
    // Borders 2 and 2 on a length of 2 are scaled by 0.5 to 1 each, leaving no centre. The second
    // test avoids dividing by zero.
    if (b0 + b1 > localSize && b0 + b1 > 0) {
        float k = localSize / (b0 + b1);
        b0 *= k;
        b1 *= k;
    }
    Axis a;
    a.p[0] = localMin;
    a.p[1] = localMin + b0;
    a.p[2] = localMin + localSize - b1;
    a.p[3] = localMin + localSize;
    a.t[0] = uvMin;
    // Uses the unscaled border pixels, so a shrunken border still shows its whole strip of
    // texture: 10 of 40 pixels is a quarter of the uv range.
    a.t[1] = uvMin + uvSize * (pxSize > 0 ? b0px / pxSize : 0);
    a.t[2] = uvMin + uvSize * (pxSize > 0 ? 1 - b1px / pxSize : 1);
    a.t[3] = uvMin + uvSize;
    return a;
}

// Tile positions along one axis of the centre: each tile's local span and uv span.
void Tiles(float from, float to, float tileSize, float t0, float t1, std::vector<std::pair<Rect, Rect>>& spans)
{
    spans.clear();
    if (to <= from) return;
    // Borders that use up the whole sprite leave no centre to repeat, so one stretched span fills
    // the gap and the loop below cannot stall.
    if (tileSize <= 1e-6f) {
        spans.push_back({Rect(from, 0, to - from, 0), Rect(t0, 0, t1 - t0, 0)});
        return;
    }
    // Guard against absurd repeat counts (a tiny sprite on a huge area).
    float count = (to - from) / tileSize;
    // Larger tiles then fill the same length, about 4096 of them.
    if (count > 4096) tileSize = (to - from) / 4096;
    for (float p = from; p < to - 1e-6f; p += tileSize) {
        float end = std::min(p + tileSize, to);
        // The last tile is cut, not squeezed: a length of 2.5 with tiles of 1 gives 1, 1 and 0.5,
        // the last with half the uv span.
        float frac = (end - p) / tileSize;
        spans.push_back({Rect(p, 0, end - p, 0), Rect(t0, 0, (t1 - t0) * frac, 0)});
    }
}
} // namespace

void BuildSpriteQuads(const Sprite& sprite, Rect local, SpriteDrawMode mode, float unitsPerPixel,
                      std::vector<SpriteQuad>& out, bool fillCenter)
{
    Rect uv = sprite.UvRect();
    Rect px = sprite.GetRect();
    Vector4 border = sprite.Border();
    // Tiled without a border goes on: its outer cells have no size and are skipped below, so only
    // the repeated centre remains.
    if (mode == SpriteDrawMode::Simple || (mode == SpriteDrawMode::Sliced && !sprite.HasBorder())) {
        out.push_back({local, uv});
        return;
    }
    Axis ax = MakeAxis(local.x, local.width, uv.x, uv.width, border.x, border.z, px.width, unitsPerPixel);
    Axis ay = MakeAxis(local.y, local.height, uv.y, uv.height, border.y, border.w, px.height, unitsPerPixel);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            bool centre = i == 1 && j == 1;
            if (centre && !fillCenter) continue;
            float x0 = ax.p[i], x1 = ax.p[i + 1], y0 = ay.p[j], y1 = ay.p[j + 1];
            if (x1 - x0 <= 1e-7f || y1 - y0 <= 1e-7f) continue;
            Rect cellUv = Rect::MinMax(ax.t[i], ay.t[j], ax.t[i + 1], ay.t[j + 1]);
            // Corners never repeat, edges repeat along their length, and the centre repeats both
            // ways.
            bool tileX = mode == SpriteDrawMode::Tiled && i == 1;
            bool tileY = mode == SpriteDrawMode::Tiled && j == 1;
            if (!tileX && !tileY) {
                out.push_back({Rect::MinMax(x0, y0, x1, y1), cellUv});
                continue;
            }
            float tileW = (px.width - border.x - border.z) * unitsPerPixel;
            float tileH = (px.height - border.y - border.w) * unitsPerPixel;
            std::vector<std::pair<Rect, Rect>> xs, ys;
            if (tileX) Tiles(x0, x1, tileW, cellUv.XMin(), cellUv.XMax(), xs);
            else xs.push_back({Rect(x0, 0, x1 - x0, 0), Rect(cellUv.XMin(), 0, cellUv.width, 0)});
            if (tileY) Tiles(y0, y1, tileH, cellUv.YMin(), cellUv.YMax(), ys);
            else ys.push_back({Rect(y0, 0, y1 - y0, 0), Rect(cellUv.YMin(), 0, cellUv.height, 0)});
            // Spans of both axes are stored in a Rect's x and width, so `ly.x` is a y position.
            for (auto& [ly, ty] : ys)
                for (auto& [lx, tx] : xs)
                    out.push_back({Rect(lx.x, ly.x, lx.width, ly.width), Rect(tx.x, ty.x, tx.width, ty.width)});
        }
}

} // namespace engine
