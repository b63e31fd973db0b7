/*
 * Turns a list of points into a strip of quads. WorldPoints supplies both GetBounds and Draw, so
 * the two work from the same list: world space, with the first point repeated at the end of a
 * closed loop. Draw measures the length along that list, places a left and a right edge point
 * beside each position, and sends one quad per segment to the rasteriser.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace engine {

LineRenderer::LineRenderer() { _sharedMaterial = std::make_shared<Material>(Shader::SpritesDefault()); }

// A negative count empties the line. Shrinking drops points from the end, and the points that
// remain keep their values.
void LineRenderer::SetPositionCount(int count) { _positions.resize(size_t(std::max(0, count))); }

Vector3 LineRenderer::GetPosition(int index) const
{
    return index >= 0 && index < int(_positions.size()) ? _positions[size_t(index)] : Vector3{};
}

void LineRenderer::SetPosition(int index, Vector3 p)
{
    if (index >= 0 && index < int(_positions.size())) _positions[size_t(index)] = p;
}

std::vector<Vector3> LineRenderer::WorldPoints() const
{
    std::vector<Vector3> pts = _positions;
    if (!_useWorldSpace) {
        Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
        for (auto& p : pts) p = m.MultiplyPoint(p);
    }
    // Two points would only retrace their one segment, so closing needs three. A triangle of 3
    // points becomes a list of 4, which Draw relies on below.
    if (_loop && pts.size() > 2) pts.push_back(pts.front());
    return pts;
}

Bounds LineRenderer::GetBounds() const
{
    auto pts = WorldPoints();
    if (pts.empty()) return Bounds(GetTransform()->Position(), Vector3::Zero());
    // Starting from the first point keeps the world origin out of the box.
    Bounds b(pts[0], Vector3::Zero());
    for (auto& p : pts) b.Encapsulate(p);
    b.Expand(std::max(_startWidth, _endWidth) * _widthMultiplier);
    return b;
}

void LineRenderer::Draw(DrawContext& context)
{
    auto pts = WorldPoints();
    if (pts.size() < 2) return;
    // Arc length decides where along the gradient each point sits.
    std::vector<float> along(pts.size(), 0);
    for (size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(pts[i - 1], pts[i]);
    // When all points coincide the length is 0. Dividing by 1 instead gives t = 0 everywhere, so
    // the start width and colour apply.
    float total = along.back() > 0 ? along.back() : 1;
    const size_t n = pts.size();
    std::vector<Vector2> left(n), right(n);
    std::vector<Color> colors(n);
    for (size_t i = 0; i < n; ++i) {
        Vector2 p = pts[i];
        Vector2 dIn = i > 0 ? (p - Vector2(pts[i - 1])).Normalized() : Vector2{};
        Vector2 dOut = i + 1 < n ? (Vector2(pts[i + 1]) - p).Normalized() : Vector2{};
        // In a closed loop the last entry repeats the first, so the neighbour before point 0 is
        // entry n - 2 and the one after the last is entry 1. Both copies then get the same normal
        // and the seam meets.
        if (_loop && n > 3 && i == 0) dIn = (p - Vector2(pts[n - 2])).Normalized();
        if (_loop && n > 3 && i == n - 1) dOut = (Vector2(pts[1]) - p).Normalized();
        // A quarter turn anticlockwise: direction (1, 0) gives the normal (0, 1), the left side.
        Vector2 nIn{-dIn.y, dIn.x}, nOut{-dOut.y, dOut.x};
        Vector2 normal = (nIn + nOut).Normalized();
        // Where the line doubles straight back the two normals cancel, so one segment's normal is
        // used alone.
        if (normal.SqrMagnitude() < 1e-8f) normal = dOut.SqrMagnitude() > 0 ? nOut : nIn;
        Vector2 ref = dOut.SqrMagnitude() > 0 ? nOut : nIn;
        float cosHalf = Vector2::Dot(normal, ref);
        float t = along[i] / total;
        float half = 0.5f * _widthMultiplier * (_startWidth + (_endWidth - _startWidth) * t);
        // Dividing by the cosine of half the turn keeps both edges at distance `half` from their
        // segments. A 90 degree turn gives half / 0.707, about 1.41 * half; from 120 degrees on
        // the factor stays at 2.
        float miter = cosHalf > 0.5f ? half / cosHalf : half * 2;
        left[i] = p + normal * miter;
        right[i] = p - normal * miter;
        colors[i] = Color::LerpUnclamped(_startColor, _endColor, t);
    }
    RasterState state = context.BaseState();
    const Material* mat = EffectiveMaterial();
    state.material = mat;
    if (mat) {
        state.texture = mat->MainTexture().get();
        if (mat->GetShader()) {
            state.shader = mat->GetShader().get();
            state.blend = mat->GetShader()->Blend();
        }
    }
    // The whole strip lies at the first point's depth.
    float z = pts[0].z;
    for (size_t i = 0; i + 1 < n; ++i) {
        // The texture runs once along the full length, u by distance and v from the right edge to
        // the left. Neighbouring quads share their edge points, which leaves no gap at corners.
        float u0 = along[i] / total, u1 = along[i + 1] / total;
        RasterVertex q[4] = {
            {context.WorldToPixel({right[i].x, right[i].y, z}), {u0, 0}, colors[i]},
            {context.WorldToPixel({right[i + 1].x, right[i + 1].y, z}), {u1, 0}, colors[i + 1]},
            {context.WorldToPixel({left[i + 1].x, left[i + 1].y, z}), {u1, 1}, colors[i + 1]},
            {context.WorldToPixel({left[i].x, left[i].y, z}), {u0, 1}, colors[i]},
        };
        context.Raster().DrawQuad(q, state);
    }
}

} // namespace engine
