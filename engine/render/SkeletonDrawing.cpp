/*
 * Draws a skeleton's attachments as textured quads. DrawSkeleton asks the driver for its draw
 * items, looks up each one's sprite in the atlas and sends four transformed corners to the
 * rasteriser, in list order, so later items blend over earlier ones. The caller supplies the base
 * state and the mapping to pixels; DrawWorldSkeleton builds both from a DrawContext and the
 * component's transform.
 */
#include "engine/render/SkeletonDrawing.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

// Missing images are reported once per engine, not every frame.
struct MissingSkeletonImages {
    std::set<std::string> reported;
    void Report(const std::string& key, const std::string& line)
    {
        // insert's second is true only for a key not yet in the set, so repeats are silent.
        if (reported.insert(key).second) Log::Warning(line);
    }
};

void ReportMissing(const SkeletonDriver& skeleton, const std::string* region)
{
    // The record of what was reported lives in the engine's services, so with no current engine
    // nothing is logged.
    if (!Engine::HasCurrent()) return;
    const std::string& name = skeleton.GetSkeletonData()->Name();
    auto& missing = Engine::Current().Service<MissingSkeletonImages>();
    if (!region)
        missing.Report(name + "\n", "Skeleton '" + name + "' has no atlas: its attachments are not drawn");
    else
        missing.Report(name + "\n" + *region,
                       "Skeleton '" + name + "' has no image for region '" + *region + "': it is not drawn");
}

// Normal and Screen slots take the caller's blend, so a premultiplied base stays premultiplied.
BlendMode SlotBlend(SlotBlendMode mode, BlendMode normal)
{
    switch (mode) {
    case SlotBlendMode::Additive: return BlendMode::Additive;
    case SlotBlendMode::Multiply: return BlendMode::Multiply;
    case SlotBlendMode::Normal:
    case SlotBlendMode::Screen: break; // the rasteriser has no screen blend
    }
    return normal;
}

// The 0.001 absorbs float error before rounding outward: x = 31.9995 gives 32, not 31, and width
// 16.0004 gives 16, not 17.
RectInt Texels(const Sprite& s)
{
    Rect r = s.GetRect();
    return {int(std::floor(r.x + 0.001f)), int(std::floor(r.y + 0.001f)), int(std::ceil(r.width - 0.001f)),
            int(std::ceil(r.height - 0.001f))};
}

} // namespace

void DrawSkeleton(Rasterizer& raster, const SkeletonDriver& skeleton, const RasterState& base,
                  const LocalToPixel& toPixel)
{
    std::vector<SkeletonDrawItem> items;
    skeleton.GetDrawItems(items);
    if (items.empty()) return;
    const SkeletonAtlas* atlas = skeleton.Atlas().get();
    if (!atlas) {
        ReportMissing(skeleton, nullptr);
        return;
    }
    for (const SkeletonDrawItem& item : items) {
        const Sprite* sprite = atlas->Find(item.region);
        if (!sprite || !sprite->GetTexture() || sprite->GetTexture()->Width() == 0) {
            ReportMissing(skeleton, &item.region);
            continue;
        }
        const Color color = item.color;
        if (color.a <= 0) continue;
        // An item without a positive size falls back to the sprite's rect, each axis on its own.
        float w = item.width > 0 ? item.width : sprite->GetRect().width;
        float h = item.height > 0 ? item.height : sprite->GetRect().height;
        // A fresh copy per item keeps one item's texture and blend from reaching the next.
        RasterState state = base;
        state.texture = sprite->GetTexture().get();
        state.sampleRect = Texels(*sprite);
        state.blend = SlotBlend(item.blendMode, base.blend);
        Rect uv = sprite->UvRect();
        // Region corners (centred on the attachment) through the bone into the owner's space.
        const Vector2 corners[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
        const Vector2 uvs[4] = {{uv.XMin(), uv.YMin()}, {uv.XMax(), uv.YMin()}, {uv.XMax(), uv.YMax()}, {uv.XMin(), uv.YMax()}};
        RasterVertex v[4];
        for (int i = 0; i < 4; ++i) {
            // With a = 0, b = -1, c = 1, d = 0, tx = 100, ty = 50, corner (-10, -5) lands at (105,
            // 40).
            Vector2 local{item.a * corners[i].x + item.b * corners[i].y + item.tx,
                          item.c * corners[i].x + item.d * corners[i].y + item.ty};
            v[i] = {toPixel(local), uvs[i], color};
        }
        raster.DrawQuad(v, state);
    }
}

void DrawWorldSkeleton(DrawContext& context, const SkeletonComponent& skeleton)
{
    Matrix4x4 m = skeleton.GetTransform()->LocalToWorldMatrix();
    DrawSkeleton(context.Raster(), skeleton, context.BaseState(),
                 [&](Vector2 p) { return context.WorldToPixel(m.MultiplyPoint({p.x, p.y, 0})); });
}

} // namespace engine
