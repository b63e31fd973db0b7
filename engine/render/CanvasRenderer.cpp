#include "engine/render/CanvasRenderer.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/UIParticle.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"
#include "engine/core/SortingLayer.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleDrawing.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkeletonDrawing.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ArcShape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {
// The masks' stencil, kept from frame to frame rather than allocated for each. The masks of a
// frame leave it as they found it; it is cleared all the same, by the band workers in turn
// with the drawing, so that nothing a frame left can reach the next.
uint8_t* MaskStencil(Rasterizer& raster, const RenderTexture& screen)
{
    static std::vector<uint8_t> buffer;
    const size_t size = size_t(screen.Width()) * size_t(screen.Height());
    if (buffer.size() != size) {
        buffer.assign(size, 0);
        return buffer.data();
    }
    RasterState clear;
    clear.stencil.buffer = buffer.data();
    clear.stencil.pass = StencilState::Op::Replace;
    clear.stencil.ref = 0;
    clear.stencil.colorWrite = false;
    raster.DrawRect(Rect(0, 0, float(screen.Width()), float(screen.Height())), Rect(0, 0, 1, 1), Color::White(), clear);
    return buffer.data();
}
} // namespace

// What a graphic is drawn as, found once per structure change rather than cast each frame.
enum class CanvasRenderer::Shape : uint8_t { Image, RawImage, Text, Rectangle, Arc, Skeleton, Particles, Nothing };

// One step of a canvas's drawing: a graphic, or a mask's raising of the stencil for what is
// drawn until its matching end. A canvas's steps depend only on the hierarchy, the active
// flags, the enabled switches and the components, so they are kept until
// SceneObject::StructureVersion() moves on, and a frame runs them without walking the tree.
struct CanvasRenderer::Op {
    enum class Kind : uint8_t { Draw, MaskBegin, MaskEnd };
    Kind kind;
    Shape shape;
    const Graphic* graphic; // drawn, or the mask's graphic
};

struct CanvasRenderer::Pass {
    Rasterizer& raster;
    RenderTexture& screen;
    uint8_t* stencil = nullptr; // the masks' stencil, once a mask is drawn
    int maskDepth = 0;
    // The pixels the innermost mask raised: its children's stencil test fails everywhere else.
    RectInt maskBounds;

    // Per graphic: local space to screen pixels.
    Matrix4x4 toWorld;
    const Camera* camera = nullptr;
    bool overlay = true;
    // While a shadow is drawn: every vertex takes the shadow's colour.
    bool tinted = false;
    Color tint;
    // The masks begun and not ended: the bounds of the mask outside each, and what it raised.
    std::vector<std::pair<RectInt, RectInt>> masks;

    Color Tinted(Color c) const { return tinted ? tint : c; }

    Vector2 ToScreen(Vector2 local) const
    {
        Vector3 w = toWorld.MultiplyPoint({local.x, local.y, 0});
        if (overlay) return {w.x, w.y};
        Vector3 s = camera->WorldToScreenPoint(w);
        return {s.x, s.y};
    }
    // Screen pixels per local unit along x (for text sizes).
    float PixelScale() const { return (ToScreen({1, 0}) - ToScreen({0, 0})).Magnitude(); }

    RasterState BaseState(const Graphic& g)
    {
        RasterState s;
        Rect clip;
        if (g.GetClipRect(clip)) {
            s.hasClip = true;
            s.clip = {int(std::ceil(clip.XMin() - 0.5f)), int(std::ceil(clip.YMin() - 0.5f)), 0, 0};
            s.clip.width = std::max(0, int(std::ceil(clip.XMax() - 0.5f)) - s.clip.x);
            s.clip.height = std::max(0, int(std::ceil(clip.YMax() - 0.5f)) - s.clip.y);
        }
        if (maskDepth > 0 && g.Maskable()) {
            s.stencil.buffer = stencil;
            s.stencil.func = StencilState::Func::Equal;
            s.stencil.ref = uint8_t(maskDepth);
            RectInt keep = maskBounds;
            if (s.hasClip) {
                const int x0 = std::max(keep.x, s.clip.x), y0 = std::max(keep.y, s.clip.y);
                const int x1 = std::min(keep.x + keep.width, s.clip.x + s.clip.width);
                const int y1 = std::min(keep.y + keep.height, s.clip.y + s.clip.height);
                keep = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
            }
            s.hasClip = true;
            s.clip = keep;
        }
        if (const auto& m = g.GetMaterial()) {
            s.material = m.get();
            if (m->GetShader()) {
                s.shader = m->GetShader().get();
                s.blend = m->GetShader()->Blend();
            }
        }
        return s;
    }

    void Quad(Rect local, Rect uv, Color color, const RasterState& state)
    {
        color = Tinted(color);
        RasterVertex v[4] = {
            {ToScreen({local.XMin(), local.YMin()}), {uv.XMin(), uv.YMin()}, color},
            {ToScreen({local.XMax(), local.YMin()}), {uv.XMax(), uv.YMin()}, color},
            {ToScreen({local.XMax(), local.YMax()}), {uv.XMax(), uv.YMax()}, color},
            {ToScreen({local.XMin(), local.YMax()}), {uv.XMin(), uv.YMax()}, color},
        };
        raster.DrawQuad(v, state);
    }
    // A convex polygon as a fan; uv follows the position over `area` onto `uvArea`.
    void Fan(const std::vector<Vector2>& pts, Color color, const RasterState& state, Rect area = {}, Rect uvArea = {})
    {
        if (pts.size() < 3) return;
        color = Tinted(color);
        auto vert = [&](Vector2 p) {
            Vector2 uv{0, 0};
            if (area.width > 0 && area.height > 0)
                uv = {uvArea.x + (p.x - area.x) / area.width * uvArea.width,
                      uvArea.y + (p.y - area.y) / area.height * uvArea.height};
            return RasterVertex{ToScreen(p), uv, color};
        };
        RasterVertex a = vert(pts[0]);
        for (size_t i = 1; i + 1 < pts.size(); ++i) raster.DrawTriangle(a, vert(pts[i]), vert(pts[i + 1]), state);
    }
    // A band between two outlines of equal length (closed when `closed`).
    void Band(const std::vector<Vector2>& outer, const std::vector<Vector2>& inner, Color color, const RasterState& state,
              bool closed)
    {
        size_t n = std::min(outer.size(), inner.size());
        if (n < 2) return;
        color = Tinted(color);
        for (size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
            size_t j = (i + 1) % n;
            RasterVertex q[4] = {{ToScreen(outer[i]), {}, color},
                                 {ToScreen(outer[j]), {}, color},
                                 {ToScreen(inner[j]), {}, color},
                                 {ToScreen(inner[i]), {}, color}};
            raster.DrawQuad(q, state);
        }
    }

    bool Setup(const Graphic& g)
    {
        auto* rt = g.GetRectTransform();
        Canvas* canvas = g.GetCanvas();
        if (!rt || !canvas) return false;
        toWorld = rt->LocalToWorldMatrix();
        Canvas* root = canvas->RootCanvas();
        overlay = canvas->DrawnOverTheWorld();
        camera = nullptr;
        if (!overlay) {
            camera = dynamic_cast<const Camera*>(root->EventCamera());
            if (!camera) camera = Camera::Main();
            if (!camera) return false;
        }
        return true;
    }

    void DrawGraphic(const Graphic& g, Shape shape, bool colorWrite);
    void DrawShape(const Graphic& g, Shape shape, RasterState state);
    void DrawImage(const Image& img, RasterState state);
    void DrawText(const Text& text, RasterState state);
    void DrawRectangle(const RectangleShape& s, RasterState state);
    void DrawArc(const ArcShape& s, RasterState state);
    void Run(const std::vector<Op>& program);
};

namespace {
RectInt SpriteTexels(const Sprite& s)
{
    Rect r = s.GetRect();
    return {int(std::floor(r.x + 0.001f)), int(std::floor(r.y + 0.001f)), int(std::ceil(r.width - 0.001f)),
            int(std::ceil(r.height - 0.001f))};
}

// A graphic's material moves and stretches its texture as a mesh's does: coordinates times the
// main-texture scale plus its offset. A moved texture reads past its own block, so the
// texture's wrap mode takes over from the block's limits (a scrolling strip repeats).
void ApplyMaterialTiling(const Graphic& g, Rect& uv, RasterState& state)
{
    const auto& m = g.GetMaterial();
    if (!m) return;
    const Vector2 offset = m->MainTextureOffset(), scale = m->MainTextureScale();
    if (offset == Vector2{0, 0} && scale == Vector2{1, 1}) return;
    uv = Rect(uv.x * scale.x + offset.x, uv.y * scale.y + offset.y, uv.width * scale.x, uv.height * scale.y);
    state.sampleRect = {};
}

// The point where a ray from `c` at `angle` (radians, anticlockwise from +x) leaves `r`.
Vector2 RayToRect(Vector2 c, float angle, Rect r)
{
    Vector2 d{std::cos(angle), std::sin(angle)};
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.XMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.XMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.YMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.YMin() - c.y) / d.y);
    return c + d * std::max(0.0f, t);
}

// The part of `r` inside the sector from `a0` sweeping `sweep` radians around `c`.
std::vector<Vector2> Sector(Rect r, Vector2 c, float a0, float sweep)
{
    std::vector<Vector2> pts{c};
    int steps = std::max(2, int(std::ceil(std::fabs(sweep) / (Maths::PI / 32))));
    for (int i = 0; i <= steps; ++i) pts.push_back(RayToRect(c, a0 + sweep * float(i) / float(steps), r));
    return pts;
}

std::vector<Vector2> RoundedRect(Rect r, Vector4 radii /* TL, TR, BR, BL */, float inset)
{
    std::vector<Vector2> pts;
    struct Corner {
        Vector2 centre;
        float radius;
        float start; // radians
    };
    auto rad = [&](float v) { return std::max(0.0f, v - inset); };
    Rect in = Rect::MinMax(r.XMin() + inset, r.YMin() + inset, r.XMax() - inset, r.YMax() - inset);
    float tl = rad(radii.x), tr = rad(radii.y), br = rad(radii.z), bl = rad(radii.w);
    Corner corners[4] = {{{in.XMax() - br, in.YMin() + br}, br, -Maths::PI / 2},
                         {{in.XMax() - tr, in.YMax() - tr}, tr, 0},
                         {{in.XMin() + tl, in.YMax() - tl}, tl, Maths::PI / 2},
                         {{in.XMin() + bl, in.YMin() + bl}, bl, Maths::PI}};
    for (auto& k : corners) {
        int steps = k.radius > 0 ? 8 : 0;
        for (int i = 0; i <= steps; ++i) {
            float a = k.start + (Maths::PI / 2) * (steps ? float(i) / float(steps) : 0);
            pts.push_back(k.centre + Vector2{std::cos(a), std::sin(a)} * k.radius);
        }
    }
    return pts;
}
} // namespace

void CanvasRenderer::Pass::DrawImage(const Image& img, RasterState state)
{
    Rect r = img.GetRectTransform()->GetRect();
    Color color = img.DrawColor();
    const auto& sprite = img.ActiveSprite();
    const bool hasSprite = sprite && sprite->GetTexture() && sprite->GetTexture()->Width() > 0;
    Rect uv(0, 0, 1, 1);
    if (hasSprite) {
        state.texture = sprite->GetTexture().get();
        state.sampleRect = SpriteTexels(*sprite);
        uv = sprite->UvRect();
        ApplyMaterialTiling(img, uv, state);
    } else if (img.GetType() != Image::Type::Filled) {
        Quad(r, uv, color, state); // a plain coloured rectangle
        return;
    }
    switch (img.GetType()) {
    case Image::Type::Simple: {
        Rect area = r;
        if (img.PreserveAspect() && hasSprite && sprite->GetRect().height > 0 && r.height > 0) {
            float aspect = sprite->GetRect().width / sprite->GetRect().height;
            Vector2 pivot = img.GetRectTransform()->Pivot();
            if (r.width / r.height > aspect) {
                float w = r.height * aspect;
                area = Rect(r.x + (r.width - w) * pivot.x, r.y, w, r.height);
            } else {
                float h = r.width / aspect;
                area = Rect(r.x, r.y + (r.height - h) * pivot.y, r.width, h);
            }
        }
        Quad(area, uv, color, state);
        return;
    }
    case Image::Type::Sliced:
    case Image::Type::Tiled: {
        std::vector<SpriteQuad> quads;
        BuildSpriteQuads(*sprite, r, img.GetType() == Image::Type::Sliced ? SpriteDrawMode::Sliced : SpriteDrawMode::Tiled,
                         1.0f / img.PixelsPerUnit(), quads, img.FillCenter());
        for (auto& q : quads) Quad(q.local, q.uv, color, state);
        return;
    }
    case Image::Type::Filled: {
        float amount = Maths::Clamp01(img.FillAmount());
        if (amount <= 0) return;
        int origin = img.FillOrigin();
        switch (img.GetFillMethod()) {
        case Image::FillMethod::Horizontal: {
            bool fromRight = origin == int(Image::OriginHorizontal::Right);
            float w = r.width * amount, uw = uv.width * amount;
            Rect part = fromRight ? Rect(r.XMax() - w, r.y, w, r.height) : Rect(r.x, r.y, w, r.height);
            Rect puv = fromRight ? Rect(uv.XMax() - uw, uv.y, uw, uv.height) : Rect(uv.x, uv.y, uw, uv.height);
            Quad(part, puv, color, state);
            return;
        }
        case Image::FillMethod::Vertical: {
            bool fromTop = origin == int(Image::OriginVertical::Top);
            float h = r.height * amount, uh = uv.height * amount;
            Rect part = fromTop ? Rect(r.x, r.YMax() - h, r.width, h) : Rect(r.x, r.y, r.width, h);
            Rect puv = fromTop ? Rect(uv.x, uv.YMax() - uh, uv.width, uh) : Rect(uv.x, uv.y, uv.width, uh);
            Quad(part, puv, color, state);
            return;
        }
        default:
            break;
        }
        // Radial fills: a sector around the origin corner, edge centre or centre.
        float sign = img.FillClockwise() ? -1.0f : 1.0f;
        Vector2 c = r.Center();
        float start = 0, full = 2 * Maths::PI;
        if (img.GetFillMethod() == Image::FillMethod::Radial90) {
            full = Maths::PI / 2;
            // Corners: bottom left, top left, top right, bottom right.
            const Vector2 corner[4] = {{r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
            const float a[4] = {Maths::PI / 2, 0, -Maths::PI / 2, Maths::PI};
            int o = std::clamp(origin, 0, 3);
            c = corner[o];
            start = sign < 0 ? a[o] : a[o] - Maths::PI / 2;
        } else if (img.GetFillMethod() == Image::FillMethod::Radial180) {
            full = Maths::PI;
            // Edges: bottom, left, top, right.
            const Vector2 edge[4] = {{c.x, r.YMin()}, {r.XMin(), c.y}, {c.x, r.YMax()}, {r.XMax(), c.y}};
            const float a[4] = {Maths::PI, Maths::PI / 2, 0, -Maths::PI / 2};
            int o = std::clamp(origin, 0, 3);
            c = edge[o];
            start = sign < 0 ? a[o] : a[o] - Maths::PI;
        } else {
            // Bottom, right, top, left.
            const float a[4] = {-Maths::PI / 2, 0, Maths::PI / 2, Maths::PI};
            start = a[std::clamp(origin, 0, 3)];
        }
        float sweep = full * amount;
        auto pts = Sector(r, c, start, sign * sweep);
        Fan(pts, color, state, r, uv);
        return;
    }
    }
}

void CanvasRenderer::Pass::DrawText(const Text& text, RasterState state)
{
    std::shared_ptr<Font> font = text.GetFont() ? text.GetFont() : Font::Default();
    if (!font) return;
    TextLayout layout = text.Layout();
    const RichTextDocument& doc = text.Document();
    Color base = text.DrawColor();
    Rect r = text.GetRectTransform()->GetRect();
    float scale = PixelScale();
    if (scale <= 1e-6f) return;
    bool bold = text.GetFontStyle() == Text::FontStyle::Bold || text.GetFontStyle() == Text::FontStyle::BoldAndItalic;
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const TextLine& line = layout.lines[li];
        Vector2 origin = text.LineOrigin(layout, int(li));
        if (text.VerticalOverflow() == Text::VerticalWrapMode::Truncate && origin.y - line.height < r.YMin() - 0.5f &&
            li > 0)
            break;
        float maxSize = 0;
        for (int g = 0; g < line.glyphCount; ++g)
            maxSize = std::max(maxSize, layout.glyphs[size_t(line.firstGlyph + g)].size);
        if (maxSize <= 0) maxSize = float(text.EffectiveFontSize());
        float baseline = origin.y - font->Ascent(maxSize) - (line.height - font->LineHeight(maxSize) * text.LineSpacing()) * 0.5f;
        for (int gi = 0; gi < line.glyphCount; ++gi) {
            const TextGlyph& g = layout.glyphs[size_t(line.firstGlyph + gi)];
            const RichTextRun& run = doc.runs[size_t(std::clamp(g.run, 0, int(doc.runs.size()) - 1))];
            Color c = Tinted(run.hasColor ? Color(run.color.r, run.color.g, run.color.b, run.color.a * base.a) : base);
            int px = std::max(1, int(std::lround(g.size * scale)));
            Vector2 pen = ToScreen({origin.x + g.x, baseline});
            pen = {std::round(pen.x), std::round(pen.y)};
            bool glyphBold = bold || run.bold;
            if (!run.sprite.empty()) {
                // An inline sprite: a square of the glyph's size standing on the baseline.
                auto sprite = text.FindSprite(run.sprite);
                if (sprite && sprite->GetTexture() && sprite->GetTexture()->Width() > 0) {
                    RasterState ss = state;
                    ss.texture = sprite->GetTexture().get();
                    ss.sampleRect = SpriteTexels(*sprite);
                    float side = g.size * scale;
                    raster.DrawRect(Rect(pen.x, pen.y - side, side, side), sprite->UvRect(), Tinted(base), ss);
                }
                continue;
            }
            // Spaces and line breaks draw nothing: a break has no glyph and would show as U+FFFD.
            if (!Unicode::IsWhiteSpace(g.character)) {
                char32_t cp = font->HasGlyph(g.character) ? g.character : (font->HasGlyph(U'\uFFFD') ? U'\uFFFD' : U'?');
                const Font::Glyph& glyph = font->GetGlyph(cp, px);
                if (glyph.bitmap) {
                    RasterState gs = state;
                    gs.texture = glyph.bitmap.get();
                    gs.pointFilter = true;
                    Rect dest(pen.x + glyph.offset.x, pen.y + glyph.offset.y, float(glyph.bitmap->Width()),
                              float(glyph.bitmap->Height()));
                    raster.DrawRect(dest, Rect(0, 0, 1, 1), c, gs);
                    if (glyphBold) raster.DrawRect(Rect(dest.x + 1, dest.y, dest.width, dest.height), Rect(0, 0, 1, 1), c, gs);
                }
            }
            float thick = std::max(1.0f, std::round(float(px) / 14));
            float width = g.advance * scale;
            if (run.underline)
                raster.DrawRect(Rect(pen.x, pen.y - 2 * thick, width, thick), Rect(0, 0, 1, 1), c, state);
            if (run.strikethrough)
                raster.DrawRect(Rect(pen.x, pen.y + float(px) * 0.3f, width, thick), Rect(0, 0, 1, 1), c, state);
        }
    }
}

void CanvasRenderer::Pass::DrawRectangle(const RectangleShape& s, RasterState state)
{
    Rect r = s.GetRectTransform()->GetRect();
    Vector4 radii = s.EffectiveCornerRadius();
    Color color = s.DrawColor();
    float alpha = s.InheritedAlpha();
    float width = s.OutlineEnabled() ? std::min(s.OutlineWidth(), std::min(r.width, r.height) * 0.5f) : 0;
    if (s.FillEnabled()) Fan(RoundedRect(r, radii, width), color, state);
    if (width > 0) {
        Color oc = s.OutlineColor() * s.CrossFadeTint();
        oc.a *= alpha;
        Band(RoundedRect(r, radii, 0), RoundedRect(r, radii, width), oc, state, true);
    }
}

void CanvasRenderer::Pass::DrawArc(const ArcShape& s, RasterState state)
{
    Rect r = s.GetRectTransform()->GetRect();
    float outer = s.OuterRadius();
    float inner = s.Thickness() > 0 ? std::max(0.0f, outer - s.Thickness()) : 0;
    float length = Maths::Clamp01(s.ArcLength());
    if (length <= 0 || outer <= 0) return;
    Vector2 c = r.Center();
    // Degrees clockwise from the top to radians anticlockwise from +x.
    float a0 = (90 - s.StartAngle()) * Maths::Deg2Rad;
    float sweep = (s.Clockwise() ? -1.0f : 1.0f) * length * 2 * Maths::PI;
    int steps = std::max(2, int(std::ceil(std::fabs(sweep) / (Maths::PI / 48))));
    std::vector<Vector2> out, in;
    for (int i = 0; i <= steps; ++i) {
        float a = a0 + sweep * float(i) / float(steps);
        Vector2 d{std::cos(a), std::sin(a)};
        out.push_back(c + d * outer);
        in.push_back(c + d * inner);
    }
    Color color = s.DrawColor();
    if (inner > 0) {
        Band(out, in, color, state, false);
        if (s.RoundCaps()) {
            float capR = (outer - inner) * 0.5f;
            for (float a : {a0, a0 + sweep}) {
                Vector2 mid = c + Vector2{std::cos(a), std::sin(a)} * (inner + capR);
                std::vector<Vector2> disc;
                for (int i = 0; i < 24; ++i) {
                    float t = 2 * Maths::PI * float(i) / 24;
                    disc.push_back(mid + Vector2{std::cos(t), std::sin(t)} * capR);
                }
                Fan(disc, color, state);
            }
        }
    } else {
        std::vector<Vector2> pie{c};
        pie.insert(pie.end(), out.begin(), out.end());
        Fan(pie, color, state);
    }
}

void CanvasRenderer::Pass::DrawGraphic(const Graphic& g, Shape shape, bool colorWrite)
{
    if (!Setup(g)) return;
    RasterState state = BaseState(g);
    state.stencil.colorWrite = colorWrite;
    // A shadow is a copy of the graphic's shape in its own colour, offset in the graphic's
    // local units and drawn beneath it.
    if (const auto* shadow = g.GetComponent<Shadow>();
        shadow && shadow->IsDrawn() && g.GetComponent<Graphic>() == &g) {
        const Matrix4x4 plain = toWorld;
        const Vector2 d = shadow->EffectDistance();
        toWorld = plain * Matrix4x4::TRS({d.x, d.y, 0}, Quaternion::Identity(), Vector3::One());
        tinted = true;
        tint = shadow->DrawColor();
        DrawShape(g, shape, state);
        tinted = false;
        toWorld = plain;
    }
    DrawShape(g, shape, state);
}

CanvasRenderer::Shape CanvasRenderer::ShapeOf(const Graphic& g)
{
    if (dynamic_cast<const Image*>(&g)) return Shape::Image;
    if (dynamic_cast<const RawImage*>(&g)) return Shape::RawImage;
    if (dynamic_cast<const Text*>(&g)) return Shape::Text;
    if (dynamic_cast<const RectangleShape*>(&g)) return Shape::Rectangle;
    if (dynamic_cast<const ArcShape*>(&g)) return Shape::Arc;
    if (dynamic_cast<const SkeletonGraphic*>(&g)) return Shape::Skeleton;
    if (dynamic_cast<const UIParticle*>(&g)) return Shape::Particles;
    return Shape::Nothing;
}

void CanvasRenderer::Pass::DrawShape(const Graphic& g, Shape shape, RasterState state)
{
    switch (shape) {
    case Shape::Image:
        DrawImage(static_cast<const Image&>(g), state);
        return;
    case Shape::RawImage: {
        const auto& raw = static_cast<const RawImage&>(g);
        const auto& tex = raw.GetTexture();
        if (tex && tex->Width() == 0) return;
        state.texture = tex.get();
        Rect uv = raw.UvRect();
        ApplyMaterialTiling(raw, uv, state);
        Quad(raw.GetRectTransform()->GetRect(), uv, raw.DrawColor(), state);
        return;
    }
    case Shape::Text:
        DrawText(static_cast<const Text&>(g), state);
        return;
    case Shape::Rectangle:
        DrawRectangle(static_cast<const RectangleShape&>(g), state);
        return;
    case Shape::Arc:
        DrawArc(static_cast<const ArcShape&>(g), state);
        return;
    case Shape::Skeleton: // skeletons and particles draw without a shadow
        if (tinted) return;
        DrawSkeleton(raster, static_cast<const SkeletonGraphic&>(g), state, [this](Vector2 p) { return ToScreen(p); });
        return;
    case Shape::Particles: {
        if (tinted) return;
        const auto& particles = static_cast<const UIParticle&>(g);
        DrawInterfaceParticles(raster, particles, particles.DrawColor(), state, [this](Vector2 p) { return ToScreen(p); });
        return;
    }
    case Shape::Nothing:
        return;
    }
}

// The steps of drawing the tree under `t`, in the order a walk of it draws: depth first in
// sibling order, nested canvases that sort on their own left to their own turn, a working
// mask's children between its begin and end. Nothing below an object that is switched off or
// under a canvas that is switched off is drawn, so the walk does not go there.
void CanvasRenderer::Build(const Transform* t, bool isRoot, std::vector<Op>& out)
{
    SceneObject* obj = t->GetSceneObject();
    if (!obj->ActiveSelf()) return;
    if (auto* c = obj->GetComponent<Canvas>()) {
        // Nested canvases that sort on their own are drawn in their own turn.
        if (!isRoot && c->IsActiveAndEnabled() && c->OverrideSorting()) return;
        // A canvas switched off (a row scrolled away) draws nothing of its own nor below.
        if (!c->Enabled()) return;
    }
    Mask* mask = obj->GetComponent<Mask>();
    const Graphic* maskGraphic = nullptr;
    if (mask && mask->MaskEnabled()) maskGraphic = mask->GetComponent<Graphic>();
    if (maskGraphic && maskGraphic->GetCanvas() && maskGraphic->GetCanvas()->IsDrawn()) {
        out.push_back({Op::Kind::MaskBegin, ShapeOf(*maskGraphic), maskGraphic});
        if (mask->ShowMaskGraphic() && maskGraphic->IsActiveAndEnabled())
            out.push_back({Op::Kind::Draw, ShapeOf(*maskGraphic), maskGraphic});
        obj->ForEachComponent<Graphic>([&](const Graphic* g) {
            if (g != maskGraphic && g->IsDrawn()) out.push_back({Op::Kind::Draw, ShapeOf(*g), g});
        });
        for (const Transform* child : t->Children()) Build(child, false, out);
        out.push_back({Op::Kind::MaskEnd, Shape::Nothing, maskGraphic});
        return;
    }
    obj->ForEachComponent<Graphic>([&](const Graphic* g) {
        if (g->IsDrawn()) out.push_back({Op::Kind::Draw, ShapeOf(*g), g});
    });
    for (const Transform* child : t->Children()) Build(child, false, out);
}

const std::vector<CanvasRenderer::Op>& CanvasRenderer::Program(const Canvas& root)
{
    // Kept across frames and engines: a canvas made where an old one was comes with a change
    // of the structure version, which drops every kept program.
    static std::uint64_t version = 0;
    static std::unordered_map<const Canvas*, std::vector<Op>> programs;
    if (version != SceneObject::StructureVersion()) {
        programs.clear();
        version = SceneObject::StructureVersion();
    }
    auto [it, fresh] = programs.try_emplace(&root);
    if (fresh) Build(root.GetTransform(), true, it->second);
    return it->second;
}

void CanvasRenderer::Pass::Run(const std::vector<Op>& program)
{
    for (const Op& op : program) {
        const Graphic& g = *op.graphic;
        switch (op.kind) {
        case Op::Kind::Draw:
            DrawGraphic(g, op.shape, true);
            break;
        case Op::Kind::MaskBegin: {
            if (!stencil) stencil = MaskStencil(raster, screen);
            // The mask's shape raises the stencil inside the masks above; its children draw there.
            raster.BeginBounds();
            if (Setup(g)) {
                RasterState s = BaseState(g);
                s.stencil.buffer = stencil;
                s.stencil.func = StencilState::Func::Equal;
                s.stencil.ref = uint8_t(maskDepth);
                s.stencil.pass = StencilState::Op::Increment;
                s.stencil.alphaCutoff = 0.001f;
                s.stencil.colorWrite = false;
                switch (op.shape) {
                case Shape::Image:
                    DrawImage(static_cast<const Image&>(g), s);
                    break;
                case Shape::Rectangle:
                    DrawRectangle(static_cast<const RectangleShape&>(g), s);
                    break;
                case Shape::Arc:
                    DrawArc(static_cast<const ArcShape&>(g), s);
                    break;
                default:
                    Quad(g.GetRectTransform()->GetRect(), Rect(0, 0, 1, 1), Color::White(), s);
                    break;
                }
            }
            const RectInt raised = raster.EndBounds();
            masks.emplace_back(maskBounds, raised);
            maskBounds = raised;
            ++maskDepth;
            break;
        }
        case Op::Kind::MaskEnd: {
            if (masks.empty()) break;
            const auto [outerBounds, raised] = masks.back();
            masks.pop_back();
            --maskDepth;
            maskBounds = outerBounds;
            // Lower the stencil again where the mask raised it: with the masks inside lowered
            // already, the pixels one above this depth are the ones it raised, so no shape needs
            // testing again.
            if (raised.width > 0 && raised.height > 0) {
                RasterState s;
                s.stencil.buffer = stencil;
                s.stencil.func = StencilState::Func::Equal;
                s.stencil.ref = uint8_t(maskDepth + 1);
                s.stencil.pass = StencilState::Op::Decrement;
                s.stencil.colorWrite = false;
                raster.DrawRect(Rect(float(raised.x), float(raised.y), float(raised.width), float(raised.height)),
                                Rect(0, 0, 1, 1), Color::White(), s);
            }
            break;
        }
        }
    }
}

std::vector<Canvas*> CanvasRenderer::DrawOrder()
{
    // Without an interface there is nothing to draw (and no runtime to make).
    auto* ui = Engine::Current().FindService<UiRuntime>();
    if (!ui || ui->canvases.empty()) return {};
    Canvas::ForceUpdateCanvases();
    // Root canvases in their order; canvases that override sorting join by their own order.
    std::vector<Canvas*> roots = Canvas::RootCanvasesInDrawOrder();
    std::vector<Canvas*> nested;
    for (auto& ref : ui->canvases) {
        Canvas* c = ref.Get();
        if (c && !c->IsRootCanvas() && c->OverrideSorting() && c->IsDrawn()) nested.push_back(c);
    }
    for (Canvas* n : nested) {
        auto key = [](Canvas* c) {
            return std::make_pair(SortingLayer::GetLayerValueFromID(c->EffectiveSortingLayerID()), c->EffectiveSortingOrder());
        };
        // After the last root (or nested canvas) that draws at or below it.
        auto it = roots.begin();
        for (auto jt = roots.begin(); jt != roots.end(); ++jt)
            if (!(key(n) < key(*jt))) it = jt + 1;
        roots.insert(it, n);
    }
    return roots;
}

namespace {
// The first graphic a visit of the tree draws (in the order Build lists them); null with `stop` when a
// mask comes first, null alone when the tree draws nothing.
const Graphic* FirstDrawn(const Transform* t, bool isRoot, bool& stop)
{
    SceneObject* obj = t->GetSceneObject();
    if (!obj->ActiveSelf()) return nullptr;
    if (!isRoot)
        if (auto* c = obj->GetComponent<Canvas>(); c && c->IsActiveAndEnabled() && c->OverrideSorting()) return nullptr;
    if (auto* mask = obj->GetComponent<Mask>(); mask && mask->MaskEnabled()) {
        stop = true;
        return nullptr;
    }
    for (auto& g : obj->GetComponents<Graphic>())
        if (g->IsDrawn()) return g;
    for (const Transform* child : t->Children()) {
        const Graphic* g = FirstDrawn(child, false, stop);
        if (g || stop) return g;
    }
    return nullptr;
}
} // namespace

bool CanvasRenderer::CoversScreen(const RenderTexture& screen)
{
    const std::vector<Canvas*> order = DrawOrder();
    if (order.empty()) return false;
    bool stop = false;
    const auto* img = dynamic_cast<const Image*>(FirstDrawn(order.front()->GetTransform(), true, stop));
    if (!img || img->GetMaterial() || img->GetType() == Image::Type::Filled) return false;
    // Drawn as a plain rectangle of one colour that replaces what is under it.
    const auto& sprite = img->ActiveSprite();
    if (sprite && sprite->GetTexture() && sprite->GetTexture()->Width() > 0) return false;
    if (!(img->DrawColor().a >= 1.0f)) return false;
    Rect clip;
    if (img->GetClipRect(clip)) return false;
    const Canvas* canvas = img->GetCanvas();
    if (!canvas || !canvas->DrawnOverTheWorld()) return false;
    // In screen pixels, upright and over every pixel.
    const auto* rt = img->GetRectTransform();
    const Matrix4x4 m = rt->LocalToWorldMatrix();
    const Rect r = rt->GetRect();
    const Vector3 a = m.MultiplyPoint({r.XMin(), r.YMin(), 0}), b = m.MultiplyPoint({r.XMax(), r.YMin(), 0});
    const Vector3 c = m.MultiplyPoint({r.XMax(), r.YMax(), 0}), d = m.MultiplyPoint({r.XMin(), r.YMax(), 0});
    if (!(a.y == b.y && c.y == d.y && a.x == d.x && b.x == c.x)) return false;
    return std::min(a.x, b.x) <= 0 && std::min(a.y, c.y) <= 0 && std::max(a.x, b.x) >= float(screen.Width()) &&
           std::max(a.y, c.y) >= float(screen.Height());
}

void CanvasRenderer::Draw(Rasterizer& raster, RenderTexture& screen)
{
    const std::vector<Canvas*> roots = DrawOrder();
    if (roots.empty()) return;
    Pass pass{raster, screen, {}, 0, {}, {}, nullptr, true, false, {}, {}};
    raster.BeginBatch();
    for (Canvas* c : roots) pass.Run(Program(*c));
    raster.Flush(); // the pass's stencil goes with it
    screen.MarkChanged();
}

} // namespace engine
