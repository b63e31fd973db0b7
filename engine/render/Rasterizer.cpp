#include "engine/render/Rasterizer.h"

#include "engine/async/WorkerPool.h"
#include "engine/render/BilinearRun.h"
#include "engine/render/CoverageTexels.h"
#include "engine/render/Material.h"
#include "engine/render/PixelOps.h"
#include "engine/render/RepeatedDrawCache.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
constexpr int kSub = 256; // sub-pixel steps per pixel

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline uint8_t ToByte(float v) { return uint8_t(Clamp01(v) * 255.0f + 0.5f); }

struct Sampler {
    const Color32* texels = nullptr;
    int w = 0, h = 0;
    bool point = false;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    bool limited = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // inclusive texel block when limited

    [[gnu::always_inline]] int WrapX(int x) const
    {
        if (limited) return std::clamp(x, x0, x1);
        return Wrap(x, w);
    }
    [[gnu::always_inline]] int WrapY(int y) const
    {
        if (limited) return std::clamp(y, y0, y1);
        return Wrap(y, h);
    }
    int Wrap(int i, int n) const
    {
        switch (wrap) {
        case TextureWrapMode::Repeat: {
            int m = i % n;
            return m < 0 ? m + n : m;
        }
        case TextureWrapMode::Mirror: {
            int p = 2 * n, m = i % p;
            if (m < 0) m += p;
            return m < n ? m : p - 1 - m;
        }
        case TextureWrapMode::MirrorOnce:
            return std::clamp(i < 0 ? -i - 1 : i, 0, n - 1);
        default:
            return std::clamp(i, 0, n - 1);
        }
    }
    // With AlphaOnly, the colour channels are left out (for drawing into the stencil alone);
    // the alpha comes out the same either way.
    template <bool AlphaOnly = false>
    Color Sample(float u, float v) const
    {
        if (!texels) return Color::White();
        constexpr float k = 1 / 255.0f;
        if (point) {
            Color32 c = texels[size_t(WrapY(int(std::floor(v * float(h))))) * size_t(w) +
                               size_t(WrapX(int(std::floor(u * float(w)))))];
            if constexpr (AlphaOnly) return {0, 0, 0, c.a * k};
            else return {c.r * k, c.g * k, c.b * k, c.a * k};
        }
        float fx = u * float(w) - 0.5f, fy = v * float(h) - 0.5f;
        float flx = std::floor(fx), fly = std::floor(fy);
        int ix = int(flx), iy = int(fly);
        float tx = fx - flx, ty = fy - fly;
        int xa = WrapX(ix), xb = WrapX(ix + 1), ya = WrapY(iy), yb = WrapY(iy + 1);
        const Color32& c00 = texels[size_t(ya) * size_t(w) + size_t(xa)];
        const Color32& c10 = texels[size_t(ya) * size_t(w) + size_t(xb)];
        const Color32& c01 = texels[size_t(yb) * size_t(w) + size_t(xa)];
        const Color32& c11 = texels[size_t(yb) * size_t(w) + size_t(xb)];
        float w00 = (1 - tx) * (1 - ty), w10 = tx * (1 - ty), w01 = (1 - tx) * ty, w11 = tx * ty;
        float a = (c00.a * w00 + c10.a * w10 + c01.a * w01 + c11.a * w11) * k;
        if constexpr (AlphaOnly) return {0, 0, 0, a};
        else
            return {(c00.r * w00 + c10.r * w10 + c01.r * w01 + c11.r * w11) * k,
                    (c00.g * w00 + c10.g * w10 + c01.g * w01 + c11.g * w11) * k,
                    (c00.b * w00 + c10.b * w10 + c01.b * w01 + c11.b * w11) * k, a};
    }
};

inline bool StencilPasses(const StencilState& s, uint8_t value)
{
    switch (s.func) {
    case StencilState::Func::Always: return true;
    case StencilState::Func::Equal: return value == s.ref;
    case StencilState::Func::NotEqual: return value != s.ref;
    case StencilState::Func::GreaterEqual: return value >= s.ref;
    case StencilState::Func::Less: return value < s.ref;
    }
    return true;
}

inline void StencilWrite(const StencilState& s, uint8_t& value)
{
    switch (s.pass) {
    case StencilState::Op::Keep: break;
    case StencilState::Op::Replace: value = s.ref; break;
    case StencilState::Op::Increment: if (value < 255) ++value; break;
    case StencilState::Op::Decrement: if (value > 0) --value; break;
    }
}

// Narrows [from, to] to its first and last pixel passing the stencil test, and tells whether
// every pixel between passes (then the run draws as if untested).
inline bool StencilSpan(const StencilState& s, const uint8_t* values, int& from, int& to)
{
    while (from <= to && !StencilPasses(s, values[from])) ++from;
    while (to > from && !StencilPasses(s, values[to])) --to;
    int failing = 0;
    if (s.func == StencilState::Func::Equal)
        for (int x = from; x <= to; ++x) failing += values[x] != s.ref;
    else
        for (int x = from; x <= to; ++x) failing += !StencilPasses(s, values[x]);
    return failing == 0;
}

// The stencil test and write over a run every fragment of which covers; the masks' cases
// (equal, then raise or lower) in loops the compiler turns into byte vectors.
inline void StencilRun(const StencilState& s, uint8_t* values, int count)
{
    const uint8_t ref = s.ref;
    if (s.func == StencilState::Func::Always && s.pass == StencilState::Op::Replace) {
        std::memset(values, ref, size_t(count));
        return;
    }
    if (s.func == StencilState::Func::Equal && s.pass == StencilState::Op::Increment && ref < 255) {
        for (int i = 0; i < count; ++i) values[i] = values[i] == ref ? uint8_t(ref + 1) : values[i];
        return;
    }
    if (s.func == StencilState::Func::Equal && s.pass == StencilState::Op::Decrement && ref > 0) {
        for (int i = 0; i < count; ++i) values[i] = values[i] == ref ? uint8_t(ref - 1) : values[i];
        return;
    }
    for (int i = 0; i < count; ++i)
        if (StencilPasses(s, values[i])) StencilWrite(s, values[i]);
}

// Narrows inclusive pixel bounds to the state's clip; whether any pixel is left.
inline bool ClipToState(const RasterState& state, int& x0, int& y0, int& x1, int& y1)
{
    if (state.hasClip) {
        x0 = std::max(x0, state.clip.x);
        y0 = std::max(y0, state.clip.y);
        x1 = std::min(x1, state.clip.x + state.clip.width - 1);
        y1 = std::min(y1, state.clip.y + state.clip.height - 1);
    }
    return x0 <= x1 && y0 <= y1;
}

struct FixedVertex {
    int64_t x, y;
};

// floor(n / d) for n >= 0 and d > 0, or `cap` where that is smaller: a double division
// checked in integers costs a fraction of a 64-bit integer division.
inline int64_t FloorDivCapped(int64_t n, int64_t d, int64_t cap)
{
    if (n >= cap * d) return cap;
    int64_t q = int64_t(double(n) / double(d)); // below cap, so a few units off at most
    while (q * d > n) --q;
    while ((q + 1) * d <= n) ++q;
    return q;
}

// Narrows [lo, hi] (steps from the row start) to where e + k * step + bias >= 0.
inline void ClipSpan(int64_t e, int64_t step, int64_t bias, int& lo, int& hi)
{
    int64_t v = e + bias;
    if (step == 0) {
        if (v < 0) hi = lo - 1;
        return;
    }
    if (step > 0) {
        // k >= ceil(-v / step)
        if (v < 0) {
            int64_t k = FloorDivCapped(-v + step - 1, step, int64_t(hi) + 1);
            if (k > lo) lo = int(k);
        }
    } else {
        // k <= floor(v / -step)
        if (v < 0) {
            hi = lo - 1;
            return;
        }
        int64_t k = FloorDivCapped(v, -step, hi);
        if (k < hi) hi = int(k);
    }
}

// The common case in integers: a texture (or white) times one colour, alpha-blended or
// replacing, into an 8-bit target, at most testing the stencil. Everything that stays the same
// over a triangle is worked out once; the loops are specialised by filter, wrap and stencil.
struct IntSpans {
    const Color32* texels = nullptr;
    int w = 0, h = 0;
    float fw = 0, fh = 0;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    int lox = 0, loy = 0, hix = 0, hiy = 0; // clamp bounds (the sample block or the texture)
    TintedOver tint{255, 255, 255, 255};
    Color32 tintBytes{255, 255, 255, 255};
    int ta = 255;
    bool opaque = false;
    const StencilState* stencil = nullptr;

    // Runs as long as a sprite's rows: a run's setup is paid once a row.
    static constexpr int kChunk = 256;
    // The positions across of the last run drawn, which are a function of these alone: the rows
    // of an upright quad ask for the same again.
    struct Across {
        int x = 0, n = 0;
        uint32_t base = 0, step = 0;
        int values[kChunk];
    };
    mutable Across across;

    // Texel index along one axis for wrap modes other than clamping.
    inline int Wrap(int i, int n) const
    {
        switch (wrap) {
        case TextureWrapMode::Repeat: {
            int m = i % n;
            return m < 0 ? m + n : m;
        }
        case TextureWrapMode::Mirror: {
            int p = 2 * n, m = i % p;
            if (m < 0) m += p;
            return m < n ? m : p - 1 - m;
        }
        case TextureWrapMode::MirrorOnce: {
            int m = i < 0 ? -i - 1 : i;
            return m >= n ? n - 1 : m;
        }
        default:
            return i < 0 ? 0 : (i >= n ? n - 1 : i);
        }
    }
    template <bool Clamped>
    inline int X(int i) const
    {
        if constexpr (Clamped) return i < lox ? lox : (i > hix ? hix : i);
        else return Wrap(i, w);
    }
    template <bool Clamped>
    inline int Y(int i) const
    {
        if constexpr (Clamped) return i < loy ? loy : (i > hiy ? hiy : i);
        else return Wrap(i, h);
    }

    // Writes one texel value times the tint into `d`.
    inline void Put(Color32& d, Color32 t) const
    {
        if (opaque) d = tint.Replace(t);
        else tint.Over(d, t);
    }

    // One colour over a span: filled when it covers, else blended pixel by pixel.
    template <bool Stencil>
    void Flat(Color32* row, const uint8_t* srow, int x0, int x1) const
    {
        const Color32 white(255, 255, 255, 255);
        if (!Stencil && (opaque || ta >= 255)) {
            if (x1 >= x0) FillPixels(row + x0, size_t(x1 - x0 + 1), tint.Replace(white));
            return;
        }
        if (!Stencil && !opaque) {
            if (x1 >= x0) tint.OverRun(row + x0, size_t(x1 - x0 + 1));
            return;
        }
        for (int x = x0; x <= x1; ++x) {
            if constexpr (Stencil)
                if (!StencilPasses(*stencil, srow[x])) continue;
            Put(row[x], white);
        }
    }

    template <bool Clamped, bool Stencil>
    void Point(Color32* row, const uint8_t* srow, int x0, int x1, float urow, float udx, float vrow, float vdx) const
    {
        for (int x = x0; x <= x1; ++x) {
            if constexpr (Stencil)
                if (!StencilPasses(*stencil, srow[x])) continue;
            const float fx = float(x) + 0.5f;
            int tx = X<Clamped>(FastFloor((urow + udx * fx) * fw));
            int ty = Y<Clamped>(FastFloor((vrow + vdx * fx) * fh));
            const Color32 t = texels[size_t(ty) * size_t(w) + size_t(tx)];
            if (t.a == 0 && !opaque) continue; // the blend would give the target back (most of a glyph)
            Put(row[x], t);
        }
    }

    // The positions across of row chunk x .. x + n - 1, as SamplePositions finds them.
    const int* Across(int x, int n, float urow, float udx) const
    {
        const uint32_t base = std::bit_cast<uint32_t>(urow), step = std::bit_cast<uint32_t>(udx);
        if (x != across.x || n != across.n || base != across.base || step != across.step) {
            SamplePositions(x, n, urow, udx, fw, across.values);
            across.x = x, across.n = n, across.base = base, across.step = step;
        }
        return across.values;
    }

    // Rows y0 .. y1 of an upright quad, x0 .. x1 each, filtered and clamped, whose texture
    // coordinates change across alone (u) and down alone (v): the rows share their positions
    // across, and go to the kernel together.
    void BilinearBlock(Color32* pixels, int width, int y0, int y1, int x0, int x1, float ub, float udy, float udx,
                       float vb, float vdy) const
    {
        constexpr int kRows = 64;
        int rowPositions[kRows];
        // The same u for every row (udy is 0), as each row would find it.
        const float urow = ub + udy * (float(y0) + 0.5f);
        BilinearRun run{.texels = texels, .stride = w, .lox = lox, .hix = hix, .loy = loy, .hiy = hiy,
                        .tint = tintBytes, .replace = opaque};
        for (int y = y0; y <= y1; y += kRows) {
            const int rows = std::min(kRows, y1 - y + 1);
            for (int i = 0; i < rows; ++i) {
                const float vrow = vb + vdy * (float(y + i) + 0.5f);
                rowPositions[i] = FastFloor((vrow * fh - 0.5f) * 256.0f);
            }
            for (int x = x0; x <= x1; x += kChunk) {
                const int n = std::min(kChunk, x1 - x + 1);
                run.sx = Across(x, n, urow, udx);
                DrawBilinearRows(pixels + size_t(y) * size_t(width) + size_t(x), width, n, rowPositions, rows, run);
            }
        }
    }

    template <bool Clamped, bool Stencil>
    void Bilinear(Color32* row, const uint8_t* srow, int x0, int x1, float urow, float udx, float vrow,
                  float vdx) const
    {
        // Along the rows of an upright quad the texture row stays the same.
        const bool level = vdx == 0;
        const int syRow = FastFloor((vrow * fh - 0.5f) * 256.0f);
        int sxs[kChunk], sys[kChunk];
        if constexpr (Clamped) {
            uint8_t keep[kChunk];
            BilinearRun run{.texels = texels, .stride = w, .lox = lox, .hix = hix, .loy = loy, .hiy = hiy,
                            .sx = across.values, .sy = level ? nullptr : sys, .syRow = syRow,
                            .keep = Stencil ? keep : nullptr, .tint = tintBytes, .replace = opaque};
            // A turned row's positions are found by the kernel as it draws, from its planes.
            BilinearRowPlanes planes{.x0 = x0, .ubase = urow, .ustep = udx, .usize = fw, .vbase = vrow, .vstep = vdx,
                                     .vsize = fh};
            for (int x = x0; x <= x1; x += kChunk) {
                const int n = std::min(kChunk, x1 - x + 1);
                if (level) {
                    run.sx = Across(x, n, urow, udx);
                } else {
                    planes.x0 = x;
                    run.sx = run.sy = nullptr;
                    run.planes = &planes;
                }
                if constexpr (Stencil)
                    for (int k = 0; k < n; ++k) keep[k] = StencilPasses(*stencil, srow[x + k]);
                DrawBilinearRun(row + x, n, run);
            }
            return;
        }
        const Color32* raRow = texels + size_t(Y<Clamped>(syRow >> 8)) * size_t(w);
        const Color32* rbRow = texels + size_t(Y<Clamped>((syRow >> 8) + 1)) * size_t(w);
        for (int x = x0; x <= x1; ++x) {
            const int k = (x - x0) % kChunk;
            if (k == 0) {
                int n = std::min(kChunk, x1 - x + 1);
                SamplePositions(x, n, urow, udx, fw, sxs);
                if (!level) SamplePositions(x, n, vrow, vdx, fh, sys);
            }
            if constexpr (Stencil)
                if (!StencilPasses(*stencil, srow[x])) continue;
            const int sx = sxs[k];
            int ix = sx >> 8, ax = sx & 255, ay = syRow & 255;
            const Color32* ra = raRow;
            const Color32* rb = rbRow;
            if (!level) {
                const int sy = sys[k];
                ay = sy & 255;
                ra = texels + size_t(Y<Clamped>(sy >> 8)) * size_t(w);
                rb = texels + size_t(Y<Clamped>((sy >> 8) + 1)) * size_t(w);
            }
            const int xa = X<Clamped>(ix), xb = X<Clamped>(ix + 1);
            const Color32 c00 = ra[xa], c10 = ra[xb], c01 = rb[xa], c11 = rb[xb];
            if ((c00.a | c10.a | c01.a | c11.a) == 0 && !opaque) continue; // nothing to blend
            Put(row[x], MixTexels(c00, c10, c01, c11, ax, ay));
        }
    }
};
// Whether the corners, in order, make a quad with upright sides.
bool UprightSides(const RasterVertex* q)
{
    return q[0].position.y == q[1].position.y && q[2].position.y == q[3].position.y &&
           q[0].position.x == q[3].position.x && q[1].position.x == q[2].position.x;
}

// A triangle in fixed point, turned anticlockwise, with what its attribute planes need.
struct Triangle {
    const RasterVertex* v[3];
    FixedVertex f[3];
    int64_t area = 0;

    // False for a triangle that draws nothing (a point off to infinity, or no area).
    bool Set(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c)
    {
        v[0] = &a, v[1] = &b, v[2] = &c;
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite(v[i]->position.x) || !std::isfinite(v[i]->position.y)) return false;
            // Far-off vertices are clamped so the fixed-point products stay in range.
            float px = std::clamp(v[i]->position.x, -1.0e6f, 1.0e6f);
            float py = std::clamp(v[i]->position.y, -1.0e6f, 1.0e6f);
            f[i] = {int64_t(std::llround(double(px) * kSub)), int64_t(std::llround(double(py) * kSub))};
        }
        area = (f[1].x - f[0].x) * (f[2].y - f[0].y) - (f[1].y - f[0].y) * (f[2].x - f[0].x);
        if (area == 0) return false;
        if (area < 0) {
            std::swap(v[1], v[2]);
            std::swap(f[1], f[2]);
            area = -area;
        }
        return true;
    }

    // An attribute's plane in pixel space: value = base + dx * px + dy * py.
    void Plane(float a0, float a1, float a2, float& base, float& dx, float& dy) const
    {
        // Barycentric weights are edge functions / area; their gradients are constant.
        const double inv = 1.0 / double(area);
        double gx = 0, gy = 0, g0 = 0;
        const float vals[3] = {a0, a1, a2};
        for (int i = 0; i < 3; ++i) {
            // w_i = edge_i(p) / area; edge_i(p) = ex*(py - p.y) - ey*(px - p.x)
            const FixedVertex& p = f[(i + 1) % 3];
            const FixedVertex& q = f[(i + 2) % 3];
            const int64_t ex = q.x - p.x, ey = q.y - p.y;
            double wx = -double(ey) * inv * kSub;
            double wy = double(ex) * inv * kSub;
            double w0 = (double(-ex) * double(p.y) + double(ey) * double(p.x)) * inv;
            gx += wx * vals[i];
            gy += wy * vals[i];
            g0 += w0 * vals[i];
        }
        base = float(g0);
        dx = float(gx);
        dy = float(gy);
    }
    void UvPlanes(float (&out)[6]) const
    {
        Plane(v[0]->uv.x, v[1]->uv.x, v[2]->uv.x, out[0], out[1], out[2]);
        Plane(v[0]->uv.y, v[1]->uv.y, v[2]->uv.y, out[3], out[4], out[5]);
    }
};

// The pixel block of an upright quad (its sides checked by the caller) whose two triangles
// (0, 1, 2) and (0, 2, 3) share their texture planes to the last bit and one colour: drawn as
// one span a row it gives the same pixels, since the fill rule takes each pixel of the pair
// once, centres from the left and bottom edges inclusive to the right and top exclusive.
// Empty otherwise.
RectInt UprightBlock(const RasterVertex* q)
{
    if (!(q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color)) return {};
    Triangle first, second;
    if (!first.Set(q[0], q[1], q[2]) || !second.Set(q[0], q[2], q[3])) return {};
    float a[6], b[6];
    first.UvPlanes(a);
    second.UvPlanes(b);
    for (int i = 0; i < 6; ++i)
        if (!(a[i] == b[i])) return {};
    const FixedVertex* f = first.f; // reaching all four sides
    const int64_t xa = std::min({f[0].x, f[1].x, f[2].x}), xb = std::max({f[0].x, f[1].x, f[2].x});
    const int64_t ya = std::min({f[0].y, f[1].y, f[2].y}), yb = std::max({f[0].y, f[1].y, f[2].y});
    // The first pixel whose centre is at or past the low edge, and the first at or past the high.
    auto firstAtOrPast = [](int64_t edge) {
        const int64_t n = edge - kSub / 2;
        return n >= 0 ? (n + kSub - 1) / kSub : -((-n) / kSub);
    };
    const int64_t x0 = firstAtOrPast(xa), x1 = firstAtOrPast(xb), y0 = firstAtOrPast(ya), y1 = firstAtOrPast(yb);
    if (x1 <= x0 || y1 <= y0) return {};
    return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

// The corner in fixed point, as Triangle::Set finds it; false when not finite.
bool FixedCorner(const RasterVertex& v, FixedVertex& f)
{
    if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return false;
    const float px = std::clamp(v.position.x, -1.0e6f, 1.0e6f), py = std::clamp(v.position.y, -1.0e6f, 1.0e6f);
    f = {int64_t(std::llround(double(px) * kSub)), int64_t(std::llround(double(py) * kSub))};
    return true;
}

// Whether a quad's triangles (0, 1, 2) and (0, 2, 3) can be drawn as one: the quad strictly
// convex, one colour, and the triangles' texture planes the same to the last bit (as a turned
// sprite's mostly are). Drawn as one, a row's pixels are those inside the four sides, which
// are the pixels of the pair: the fill rule gives each pixel of their shared side to one of
// them, and their outer sides are the quad's, run the same way.
bool OneQuad(const RasterVertex* q)
{
    if (!(q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color)) return false;
    FixedVertex f[4];
    for (int i = 0; i < 4; ++i)
        if (!FixedCorner(q[i], f[i])) return false;
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        const FixedVertex &a = f[(i + 3) % 4], &b = f[i], &c = f[(i + 1) % 4];
        const int64_t turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const int s = turn > 0 ? 1 : (turn < 0 ? -1 : 0);
        if (s == 0 || (sign != 0 && s != sign)) return false;
        sign = s;
    }
    Triangle first, second;
    if (!first.Set(q[0], q[1], q[2]) || !second.Set(q[0], q[2], q[3])) return false;
    float a[6], b[6];
    first.UvPlanes(a);
    second.UvPlanes(b);
    for (int i = 0; i < 6; ++i)
        if (!(a[i] == b[i])) return false;
    return true;
}
} // namespace

Rasterizer::Rasterizer(Texture& target, WorkerPool* bands, RepeatedDrawCache* repeated)
    : _bands(bands), _repeated(repeated), _target(target), _pixels(target.Data()), _width(target.Width()), _height(target.Height())
{
}

void Rasterizer::Clear(Color color)
{
    FillPixels(_pixels, size_t(_width) * size_t(_height), _target.Quantize(Color32(color)));
}

Color32 Rasterizer::Blend(Color32 dst, Color src, BlendMode mode)
{
    constexpr float k = 1 / 255.0f;
    float dr = dst.r * k, dg = dst.g * k, db = dst.b * k, da = dst.a * k;
    float sa = Clamp01(src.a);
    switch (mode) {
    case BlendMode::Opaque:
        return Color32(ToByte(src.r), ToByte(src.g), ToByte(src.b), ToByte(src.a));
    case BlendMode::Additive:
        return Color32(ToByte(dr + src.r * sa), ToByte(dg + src.g * sa), ToByte(db + src.b * sa), ToByte(da + sa));
    case BlendMode::Multiply:
        return Color32(ToByte(dr * src.r), ToByte(dg * src.g), ToByte(db * src.b), dst.a);
    case BlendMode::Premultiplied:
        return Color32(ToByte(src.r + dr * (1 - sa)), ToByte(src.g + dg * (1 - sa)), ToByte(src.b + db * (1 - sa)),
                       ToByte(sa + da * (1 - sa)));
    case BlendMode::Alpha:
    default:
        if (sa >= 1.0f) return Color32(ToByte(src.r), ToByte(src.g), ToByte(src.b), 255);
        return Color32(ToByte(src.r * sa + dr * (1 - sa)), ToByte(src.g * sa + dg * (1 - sa)),
                       ToByte(src.b * sa + db * (1 - sa)), ToByte(sa + da * (1 - sa)));
    }
}

void Rasterizer::BeginBounds()
{
    _bounding = true;
    _boundsX0 = _boundsY0 = 0;
    _boundsX1 = _boundsY1 = -1;
}

RectInt Rasterizer::EndBounds()
{
    _bounding = false;
    if (_boundsX1 < _boundsX0 || _boundsY1 < _boundsY0) return {};
    return {_boundsX0, _boundsY0, _boundsX1 - _boundsX0 + 1, _boundsY1 - _boundsY0 + 1};
}

void Rasterizer::AddToBounds(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                             const RasterState& state)
{
    const RasterVertex* v[3] = {&a, &b, &c};
    for (const RasterVertex* p : v)
        if (!std::isfinite(p->position.x) || !std::isfinite(p->position.y)) return; // drawn as nothing
    auto lo = [](float f) { return int(std::floor(std::clamp(f, -1.0e6f, 1.0e6f))) - 2; };
    auto hi = [](float f) { return int(std::ceil(std::clamp(f, -1.0e6f, 1.0e6f))) + 2; };
    int x0 = std::max(0, lo(std::min({a.position.x, b.position.x, c.position.x})));
    int y0 = std::max(0, lo(std::min({a.position.y, b.position.y, c.position.y})));
    int x1 = std::min(_width - 1, hi(std::max({a.position.x, b.position.x, c.position.x})));
    int y1 = std::min(_height - 1, hi(std::max({a.position.y, b.position.y, c.position.y})));
    if (!ClipToState(state, x0, y0, x1, y1)) return;
    if (_boundsX1 < _boundsX0) {
        _boundsX0 = x0, _boundsY0 = y0, _boundsX1 = x1, _boundsY1 = y1;
        return;
    }
    _boundsX0 = std::min(_boundsX0, x0);
    _boundsY0 = std::min(_boundsY0, y0);
    _boundsX1 = std::max(_boundsX1, x1);
    _boundsY1 = std::max(_boundsY1, y1);
}

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const RasterState& state)
{
    if (_bounding) AddToBounds(a, b, c, state);
    const RasterVertex v[3] = {a, b, c};
    if (_repeated && DrawKept(v, 3, state)) return;
    if (_batching) Record(a, b, c, nullptr, state);
    else Rasterize(a, b, c, state);
}

bool Rasterizer::DrawKept(const RasterVertex* v, int count, const RasterState& state)
{
    if (RepeatedDrawCache::WritesStencil(state)) {
        _stencilHistory = _repeated->StencilHistory(_stencilHistory, v, count, state, _width, _height);
        return WriteKeptStencil(v, count, state);
    }
    const bool byteTarget = _target.Format() == TextureFormat::RGBA32 || _target.Format() == TextureFormat::ARGB32;
    if (!byteTarget || !RepeatedDrawCache::Keepable(v, count, state)) return false;
    const bool testsStencil = state.stencil.buffer && state.stencil.func != StencilState::Func::Always;
    RepeatedDrawCache::Lookup found = _repeated->Find(v, count, state, _width, _height, testsStencil ? _stencilHistory : 0);
    // Captured by the bands as they draw the batch: a stencil it tests is what the recorded
    // draws before it will leave, and a large capture (a video's picture, kept whenever it
    // shows for two frames; an eighth of the target or more) is too much work for this thread
    // alone. Without band workers a large one is captured at once: drawn twice by one thread,
    // it would cost more.
    const bool banded = found.capture && _batching &&
                        (testsStencil || (_bands && _repeated->PendingPixels() * 8 >= size_t(_width) * size_t(_height)));
    if (banded && _repeated->DeferCapture() >= 0) {
        Record(v[0], v[1], v[2], count == 4 ? &v[3] : nullptr, state);
        _commands.back().capture = true;
    } else if (banded && testsStencil) {
        return false; // shares pixels with another of the batch's: tried next frame
    } else if (found.capture) {
        // The tinted texels alone, as opaque drawing writes them, into a cleared copy of the target.
        RasterState opaque = state;
        opaque.blend = BlendMode::Opaque;
        RasterizeShape(v, count == 4, opaque, _repeated->BeginCapture());
        found.entry = _repeated->EndCapture();
    } else if (!found.entry) {
        return false;
    }
    if (found.entry && !_batching) {
        found.entry->Draw(_pixels, _width, 0, _height);
        return true;
    }
    if (found.entry) {
        Record(v[0], v[1], v[2], count == 4 ? &v[3] : nullptr, state);
        _commands.back().kept = found.entry;
    }
    return true;
}

bool Rasterizer::WriteKeptStencil(const RasterVertex* v, int count, const RasterState& state)
{
    if (!RepeatedDrawCache::CoverageKeepable(v, count, state)) return false;
    RepeatedDrawCache::Lookup found = _repeated->FindCoverage(v, count, state, _width, _height);
    if (found.capture) {
        // The shape's coverage does not depend on what the stencil holds: gathered here, at once.
        _coverageOut = _repeated->CoverageSpans();
        RasterizeShape(v, count == 4, state);
        _coverageOut = nullptr;
        found.entry = _repeated->EndCoverage();
    }
    if (!found.entry) return false;
    if (_batching) {
        Record(v[0], v[1], v[2], count == 4 ? &v[3] : nullptr, state);
        _commands.back().kept = found.entry;
        return true;
    }
    int y0 = 0, y1 = _height;
    if (state.hasClip) y0 = std::max(y0, state.clip.y), y1 = std::min(y1, state.clip.y + state.clip.height);
    ApplyCoverage(*found.entry, state.stencil, _width, y0, y1);
    return true;
}

void Rasterizer::ApplyCoverage(const KeptDraw& kept, const StencilState& stencil, int width, int rowFrom, int rowTo)
{
    // The spans lie within the draw's own clip; only the rows are narrowed (a band's).
    const StencilState st = stencil;
    for (auto [span, end] = kept.Rows(rowFrom, rowTo); span != end; ++span)
        StencilRun(st, st.buffer + size_t(span->y) * size_t(width) + size_t(span->x), span->count);
}

void Rasterizer::RasterizeShape(const RasterVertex* v, bool quad, const RasterState& state, Color32* into)
{
    if (quad) RasterizeQuad(v, state, into);
    else Rasterize(v[0], v[1], v[2], state, nullptr, into);
}

void Rasterizer::Record(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterVertex* fourth,
                        const RasterState& state)
{
    // The rows it may touch (a little wider than drawn), so that bands pass it over cheaply.
    // A quad's fourth corner counts too: a turned quad may reach rows its first triangle does not.
    const float d = fourth ? fourth->position.y : a.position.y;
    int rowLo = INT_MAX, rowHi = INT_MIN;
    if (std::isfinite(a.position.y) && std::isfinite(b.position.y) && std::isfinite(c.position.y) && std::isfinite(d)) {
        const float lo = std::clamp(std::min({a.position.y, b.position.y, c.position.y, d}), -1.0e6f, 1.0e6f);
        const float hi = std::clamp(std::max({a.position.y, b.position.y, c.position.y, d}), -1.0e6f, 1.0e6f);
        rowLo = int(std::floor(lo)) - 2;
        rowHi = int(std::ceil(hi)) + 2;
    }
    _commands.push_back({{a, b, c, fourth ? *fourth : RasterVertex{}}, state, rowLo, rowHi, fourth != nullptr, false, {}, nullptr});
}

void Rasterizer::BeginBatch()
{
    Flush();
    _batching = true;
}

bool Rasterizer::CoversTarget(const Command& c) const
{
    const RectInt& clip = c.state.clip;
    const bool wholeClip = clip.x <= 0 && clip.y <= 0 && clip.x + clip.width >= _width && clip.y + clip.height >= _height;
    if (c.fill) return wholeClip;
    return c.kept && !c.kept->Coverage() && c.kept->CoversTarget() && (!c.state.hasClip || wholeClip);
}

bool Rasterizer::LeaveOutCovered(std::vector<Command>& commands) const
{
    size_t cover = commands.size();
    for (size_t i = commands.size(); i-- > 1;)
        if (CoversTarget(commands[i])) {
            cover = i;
            break;
        }
    if (cover == commands.size()) return false;
    // Mask shapes, captures and draws that are rasterized stay: they may write the stencil or
    // keep pixels of their own.
    auto pixelsOnly = [](const Command& c) { return c.fill || (c.kept && !c.kept->Coverage()); };
    const auto end = std::remove_if(commands.begin(), commands.begin() + std::ptrdiff_t(cover), pixelsOnly);
    if (end == commands.begin() + std::ptrdiff_t(cover)) return false;
    commands.erase(end, commands.begin() + std::ptrdiff_t(cover));
    return true;
}

bool Rasterizer::RepeatableBatch(const std::vector<Command>& commands, uint64_t& signature) const
{
    if (!_repeated || commands.empty()) return false;
    // What lay under the batch must not show: its first draw covers the whole target.
    if (!CoversTarget(commands.front())) return false;
    uint64_t h = 0x9E3779B185EBCA87ull ^ uint64_t(_width) << 32 ^ uint64_t(_height);
    auto add = [&h](uint64_t word) {
        h = (h ^ word) * 0xC2B2AE3D27D4EB4Full;
        h ^= h >> 29;
    };
    for (const Command& c : commands) {
        if (c.capture) return false;
        if (c.fill) {
            for (int w : {c.state.clip.x, c.state.clip.y, c.state.clip.width, c.state.clip.height}) add(uint32_t(w));
            add(uint64_t(c.value.r) | uint64_t(c.value.g) << 8 | uint64_t(c.value.b) << 16 | uint64_t(c.value.a) << 24);
            continue;
        }
        if (!c.kept) return false;
        add(c.kept->Hash());
        if (c.kept->Coverage()) {
            const StencilState& st = c.state.stencil;
            add(uint64_t(st.func) | uint64_t(st.ref) << 8 | uint64_t(st.pass) << 16);
        }
    }
    signature = h;
    return true;
}

void Rasterizer::Flush()
{
    _batching = false;
    if (_commands.empty()) return;
    std::vector<Command> commands;
    commands.swap(_commands);
    // A batch of kept draws that comes again as before leaves the pixels it left then.
    uint64_t signature = 0;
    const bool repeatable = RepeatableBatch(commands, signature);
    const size_t targetPixels = size_t(_width) * size_t(_height);
    if (repeatable) {
        if (const std::vector<Color32>* kept = _repeated->FindBatch(signature); kept && kept->size() == targetPixels) {
            CopyRows(kept->data());
            return;
        }
    }
    // Kept backdrops under a later one that copies the whole screen would be copied for nothing.
    LeaveOutCovered(commands);
    DrawBatch(commands);
    if (repeatable) _repeated->KeepBatch(signature, _pixels, targetPixels);
}

void Rasterizer::CopyRows(const Color32* from)
{
    // One thread cannot copy a screen as fast as the memory takes it.
    const int pieces = _bands && _height >= 64 ? std::min(_bands->ThreadCount() + 1, 8) : 1;
    auto piece = [&](int i) {
        const int y0 = _height * i / pieces, y1 = _height * (i + 1) / pieces;
        const size_t at = size_t(y0) * size_t(_width);
        std::memcpy(static_cast<void*>(_pixels + at), from + at, size_t(y1 - y0) * size_t(_width) * sizeof(Color32));
    };
    if (pieces == 1) piece(0);
    else _bands->RunPieces(pieces, piece);
}

void Rasterizer::DrawBatch(const std::vector<Command>& commands)
{
    auto band = [&](int y0, int y1) {
        for (const Command& c : commands) {
            if (c.rowHi < y0 || c.rowLo >= y1) continue;
            RasterState s = c.state;
            RectInt rows{0, y0, _width, y1 - y0};
            if (s.hasClip) {
                int cx0 = std::max(s.clip.x, rows.x), cy0 = std::max(s.clip.y, rows.y);
                int cx1 = std::min(s.clip.x + s.clip.width, rows.x + rows.width);
                int cy1 = std::min(s.clip.y + s.clip.height, rows.y + rows.height);
                if (cx1 <= cx0 || cy1 <= cy0) continue;
                s.clip = {cx0, cy0, cx1 - cx0, cy1 - cy0};
            } else {
                s.clip = rows;
            }
            s.hasClip = true;
            if (c.kept) {
                if (c.kept->Coverage()) ApplyCoverage(*c.kept, s.stencil, _width, s.clip.y, s.clip.y + s.clip.height);
                else c.kept->Draw(_pixels, _width, s.clip.y, s.clip.y + s.clip.height);
                continue;
            }
            if (c.fill) {
                for (int y = s.clip.y; y < s.clip.y + s.clip.height; ++y)
                    FillPixels(_pixels + size_t(y) * size_t(_width) + size_t(s.clip.x), size_t(s.clip.width), c.value);
                continue;
            }
            if (c.capture) {
                // Drawn as the bands always draw it, then again for its kept pixels.
                RasterizeShape(c.v, c.quad, s);
                s.blend = BlendMode::Opaque;
                RasterizeShape(c.v, c.quad, s, _repeated->DeferredPixels());
                continue;
            }
            if (c.quad) RasterizeQuad(c.v, s);
            else Rasterize(c.v[0], c.v[1], c.v[2], s);
        }
    };
    // Captures of this batch are kept once every band has drawn its rows of them.
    struct Captures {
        RepeatedDrawCache* cache;
        bool any;
        ~Captures()
        {
            if (any) cache->EndDeferred();
        }
    } captures{_repeated, std::any_of(commands.begin(), commands.end(), [](const Command& c) { return c.capture; })};
    // Several bands per thread, so that a thread the system holds back delays only its last
    // band; small batches are not worth handing out.
    int bands = _bands ? std::min(3 * (_bands->ThreadCount() + 1), _height / 16) : 1;
    // A fill of a screen's rows is work enough on its own (one thread cannot fill a screen as
    // fast as the memory takes it).
    const bool bigFill = std::any_of(commands.begin(), commands.end(),
                                     [](const Command& c) { return c.fill && c.state.clip.height >= 64; });
    if ((commands.size() < 16 && !bigFill) || _height < 64) bands = 1;
    if (bands == 1) {
        band(0, _height);
        return;
    }
    const std::vector<int> edges = BandEdges(commands, bands);
    _bands->RunPieces(int(edges.size()) - 1, [&](int i) {
        if (edges[size_t(i)] < edges[size_t(i) + 1]) band(edges[size_t(i)], edges[size_t(i) + 1]);
    });
}

std::vector<int> Rasterizer::BandEdges(const std::vector<Command>& commands, int bands) const
{
    // What each row costs, roughly: the pixels every command may touch there, and a share for
    // setting it up in each band it reaches. Equal shares of the sum make the bands' edges, so a
    // crowded part of the screen is cut finer than an empty one.
    constexpr double kSetup = 64; // a command's setup, in pixels' worth
    std::vector<double> perRow(size_t(_height) + 1, 0.0);
    for (const Command& c : commands) {
        const int lo = std::max(0, c.rowLo), hi = std::min(_height - 1, c.rowHi);
        if (lo > hi) continue;
        float xa = c.v[0].position.x, xb = xa;
        for (int k = 1; k < (c.quad ? 4 : 3); ++k) {
            xa = std::min(xa, c.v[k].position.x);
            xb = std::max(xb, c.v[k].position.x);
        }
        float x0 = std::max(0.0f, xa), x1 = std::min(float(_width), xb);
        if (c.state.hasClip) {
            x0 = std::max(x0, float(c.state.clip.x));
            x1 = std::min(x1, float(c.state.clip.x + c.state.clip.width));
        }
        // Not finite, or clipped away: only the setup is left.
        const double width = x1 > x0 ? double(x1 - x0) : 0.0;
        const double rowCost = width + kSetup / double(hi - lo + 1);
        perRow[size_t(lo)] += rowCost;
        perRow[size_t(hi) + 1] -= rowCost;
    }
    double total = 0, running = 0;
    for (int y = 0; y < _height; ++y) total += (running += perRow[size_t(y)]);
    std::vector<int> edges{0};
    running = 0;
    double done = 0;
    for (int y = 0; y < _height && int(edges.size()) < bands; ++y) {
        done += (running += perRow[size_t(y)]);
        // Bands of at least 8 rows, so that a command's setup is not repeated for every row.
        if (done >= total * double(edges.size()) / double(bands) && y + 1 - edges.back() >= 8) edges.push_back(y + 1);
    }
    edges.push_back(_height);
    return edges;
}

void Rasterizer::Rasterize(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterState& state,
                           const RectInt* block, Color32* into, const RasterVertex* fourth)
{
    Color32* const pixels = into ? into : _pixels;
    if (_width <= 0 || _height <= 0) return;
    Triangle tri;
    if (!tri.Set(a, b, c)) return;
    const RasterVertex* const* v = tri.v;
    // The corners the sides run between, anticlockwise: the triangle's, or the quad's (turned
    // back as the triangle was).
    FixedVertex f[4] = {tri.f[0], tri.f[1], tri.f[2], {}};
    int sides = 3;
    if (fourth && !block) {
        FixedVertex d;
        if (!FixedCorner(*fourth, d)) return;
        // Set turns (a, b, c) into (a, c, b) when it runs clockwise: then so does the quad.
        if (tri.v[1] == &b) f[3] = d;
        else f[1] = d, f[2] = tri.f[1], f[3] = tri.f[2];
        sides = 4;
    }

    // Pixel bounds, clipped to the target and the clip rectangle.
    int64_t minX = f[0].x, maxX = f[0].x, minY = f[0].y, maxY = f[0].y;
    for (int i = 1; i < sides; ++i) {
        minX = std::min(minX, f[i].x), maxX = std::max(maxX, f[i].x);
        minY = std::min(minY, f[i].y), maxY = std::max(maxY, f[i].y);
    }
    int x0 = int(std::max<int64_t>(0, (minX - kSub / 2) / kSub - 1));
    int y0 = int(std::max<int64_t>(0, (minY - kSub / 2) / kSub - 1));
    int x1 = int(std::min<int64_t>(_width - 1, (maxX + kSub / 2) / kSub + 1));
    int y1 = int(std::min<int64_t>(_height - 1, (maxY + kSub / 2) / kSub + 1));
    if (block) {
        // An upright quad's pixels, drawn as one span a row.
        x0 = std::max(0, block->x);
        y0 = std::max(0, block->y);
        x1 = std::min(_width - 1, block->x + block->width - 1);
        y1 = std::min(_height - 1, block->y + block->height - 1);
    }
    if (!ClipToState(state, x0, y0, x1, y1)) return;

    // Edge i runs from corner (i+1) to (i+2) of a triangle, from corner i to (i+1) of a quad
    // (the same sides, run the same way); it is inside where its function is positive.
    int64_t ex[4], ey[4], bias[4];
    FixedVertex from[4];
    for (int i = 0; i < sides; ++i) {
        const FixedVertex& p = sides == 3 ? f[(i + 1) % 3] : f[i];
        const FixedVertex& q = sides == 3 ? f[(i + 2) % 3] : f[(i + 1) % 4];
        from[i] = p;
        ex[i] = q.x - p.x;
        ey[i] = q.y - p.y;
        bool topLeft = ey[i] < 0 || (ey[i] == 0 && ex[i] > 0);
        bias[i] = topLeft ? 0 : -1;
    }
    auto edge = [&](int i, int64_t px, int64_t py) { return ex[i] * (py - from[i].y) - ey[i] * (px - from[i].x); };
    // The pixels of row y inside the triangle or quad (or the whole block), as steps from x0.
    auto rowSpan = [&](int y, int& lo, int& hi) {
        lo = 0;
        hi = x1 - x0;
        if (block) return;
        const int64_t py = int64_t(y) * kSub + kSub / 2, px0 = int64_t(x0) * kSub + kSub / 2;
        for (int i = 0; i < sides; ++i) ClipSpan(edge(i, px0, py), -ey[i] * kSub, bias[i], lo, hi);
    };

    float ub, udx, udy, vb, vdx, vdy;
    tri.Plane(v[0]->uv.x, v[1]->uv.x, v[2]->uv.x, ub, udx, udy);
    tri.Plane(v[0]->uv.y, v[1]->uv.y, v[2]->uv.y, vb, vdx, vdy);
    bool flatColor = v[0]->color == v[1]->color && v[1]->color == v[2]->color;
    float cb[4] = {}, cdx[4] = {}, cdy[4] = {};
    if (!flatColor) {
        tri.Plane(v[0]->color.r, v[1]->color.r, v[2]->color.r, cb[0], cdx[0], cdy[0]);
        tri.Plane(v[0]->color.g, v[1]->color.g, v[2]->color.g, cb[1], cdx[1], cdy[1]);
        tri.Plane(v[0]->color.b, v[1]->color.b, v[2]->color.b, cb[2], cdx[2], cdy[2]);
        tri.Plane(v[0]->color.a, v[1]->color.a, v[2]->color.a, cb[3], cdx[3], cdy[3]);
    }
    const bool custom = state.shader && state.shader->GetKind() == Shader::Kind::Custom;
    const bool copyKind = state.shader && state.shader->GetKind() == Shader::Kind::Copy;
    const Color tint = (state.material && !custom && !copyKind) ? state.tint * state.material->GetColor() : state.tint;
    const Color flat = v[0]->color * tint;

    Sampler sampler;
    if (state.texture && state.texture->Width() > 0 && state.texture->Height() > 0) {
        sampler.texels = state.texture->Data();
        sampler.w = state.texture->Width();
        sampler.h = state.texture->Height();
        sampler.point = state.pointFilter || state.texture->GetFilterMode() == FilterMode::Point;
        sampler.wrap = state.texture->WrapMode();
        if (state.sampleRect.width > 0 && state.sampleRect.height > 0) {
            sampler.limited = true;
            sampler.x0 = std::clamp(state.sampleRect.x, 0, sampler.w - 1);
            sampler.y0 = std::clamp(state.sampleRect.y, 0, sampler.h - 1);
            sampler.x1 = std::clamp(state.sampleRect.x + state.sampleRect.width - 1, 0, sampler.w - 1);
            sampler.y1 = std::clamp(state.sampleRect.y + state.sampleRect.height - 1, 0, sampler.h - 1);
        }
    } else if (state.texture) {
        return; // an empty or destroyed texture draws nothing
    }
    const StencilState& st = state.stencil;

    const bool byteTarget = _target.Format() == TextureFormat::RGBA32 || _target.Format() == TextureFormat::ARGB32;
    // Colour draws that at most test the stencil take the integer spans.
    const bool stencilTest = st.buffer && st.func != StencilState::Func::Always;
    if (!custom && !copyKind && flatColor && st.colorWrite && byteTarget && st.alphaCutoff <= 0 &&
        (!st.buffer || st.pass == StencilState::Op::Keep) &&
        (state.blend == BlendMode::Alpha || state.blend == BlendMode::Opaque)) {
        IntSpans spans;
        spans.texels = sampler.texels;
        spans.w = sampler.w;
        spans.h = sampler.h;
        spans.fw = float(sampler.w);
        spans.fh = float(sampler.h);
        spans.wrap = sampler.wrap;
        const bool clamped = sampler.limited || sampler.wrap == TextureWrapMode::Clamp;
        spans.lox = sampler.limited ? sampler.x0 : 0;
        spans.loy = sampler.limited ? sampler.y0 : 0;
        spans.hix = sampler.limited ? sampler.x1 : sampler.w - 1;
        spans.hiy = sampler.limited ? sampler.y1 : sampler.h - 1;
        spans.tint = TintedOver(ToByte(flat.r), ToByte(flat.g), ToByte(flat.b), ToByte(flat.a));
        spans.tintBytes = Color32(ToByte(flat.r), ToByte(flat.g), ToByte(flat.b), ToByte(flat.a));
        spans.ta = spans.tintBytes.a;
        spans.opaque = state.blend == BlendMode::Opaque;
        spans.stencil = &st;
        const bool point = sampler.point;
        if (block && spans.texels && !point && clamped && !stencilTest && udy == 0 && vdx == 0) {
            spans.BilinearBlock(pixels, _width, y0, y1, x0, x1, ub, udy, udx, vb, vdy);
            return;
        }
        for (int y = y0; y <= y1; ++y) {
            int lo, hi;
            rowSpan(y, lo, hi);
            if (lo > hi) continue;
            Color32* row = pixels + size_t(y) * size_t(_width);
            const uint8_t* srow = stencilTest ? st.buffer + size_t(y) * size_t(_width) : nullptr;
            int from = x0 + lo, to = x0 + hi;
            if (srow) {
                // Inside a mask most rows pass whole once their ends are trimmed.
                if (StencilSpan(st, srow, from, to)) srow = nullptr;
                if (from > to) continue;
            }
            const float fy = float(y) + 0.5f;
            const float urow = ub + udy * fy, vrow = vb + vdy * fy;
            if (!spans.texels) {
                if (srow) spans.Flat<true>(row, srow, from, to);
                else spans.Flat<false>(row, srow, from, to);
            } else if (point) {
                if (clamped && srow) spans.Point<true, true>(row, srow, from, to, urow, udx, vrow, vdx);
                else if (clamped) spans.Point<true, false>(row, srow, from, to, urow, udx, vrow, vdx);
                else if (srow) spans.Point<false, true>(row, srow, from, to, urow, udx, vrow, vdx);
                else spans.Point<false, false>(row, srow, from, to, urow, udx, vrow, vdx);
            } else {
                if (clamped && srow) spans.Bilinear<true, true>(row, srow, from, to, urow, udx, vrow, vdx);
                else if (clamped) spans.Bilinear<true, false>(row, srow, from, to, urow, udx, vrow, vdx);
                else if (srow) spans.Bilinear<false, true>(row, srow, from, to, urow, udx, vrow, vdx);
                else spans.Bilinear<false, false>(row, srow, from, to, urow, udx, vrow, vdx);
            }
        }
        return;
    }

    // Mask shapes drawn into the stencil alone need only the coverage. Where a filtered
    // sample's four texels decide it (all clear, or all seen well above the cutoff) they
    // give the answer the weighted mix would.
    if (!custom && !copyKind && flatColor && !st.colorWrite && st.buffer) {
        // A copy, which the stencil's byte stores cannot be thought to change.
        const StencilState stencil = st;
        const float cutoff = stencil.alphaCutoff;
        std::vector<KeptSpan>* const coverage = _coverageOut;
        const bool bySamples = sampler.texels && !sampler.point && std::isfinite(flat.a);
        // Clamped samples find their texels' least alpha four pixels at a time.
        const bool clampedSamples = bySamples && (sampler.limited || sampler.wrap == TextureWrapMode::Clamp);
        const CoverageBlock block{sampler.texels, sampler.w, sampler.limited ? sampler.x0 : 0,
                                  sampler.limited ? sampler.x1 : sampler.w - 1, sampler.limited ? sampler.y0 : 0,
                                  sampler.limited ? sampler.y1 : sampler.h - 1};
        // Whether a least alpha of i covers for certain, by the same float formula per pixel.
        bool coversAt[256] = {};
        if (bySamples)
            for (int i = 0; i < 256; ++i) coversAt[i] = float(i) * (1 / 255.0f) * flat.a * 0.99f > cutoff;
        // The texels of sample `k` of a chunk decide it, or the weighted mix does.
        constexpr int kChunk = 64;
        int ixs[kChunk], iys[kChunk];
        uint8_t least[kChunk], seen[kChunk];
        auto covered = [&](int k, float fx, float fy) __attribute__((always_inline)) {
            if (clampedSamples) {
                if (!seen[k]) return !(cutoff > 0);
                if (coversAt[least[k]]) return true;
            } else if (bySamples) {
                const Color32* ra = sampler.texels + size_t(sampler.WrapY(iys[k])) * size_t(sampler.w);
                const Color32* rb = sampler.texels + size_t(sampler.WrapY(iys[k] + 1)) * size_t(sampler.w);
                const int xa = sampler.WrapX(ixs[k]), xb = sampler.WrapX(ixs[k] + 1);
                const int a0 = ra[xa].a, a1 = ra[xb].a, a2 = rb[xa].a, a3 = rb[xb].a;
                if ((a0 | a1 | a2 | a3) == 0) return !(cutoff > 0);
                if (coversAt[std::min(std::min(a0, a1), std::min(a2, a3))]) return true;
            }
            const float a = sampler.Sample<true>(ub + udx * fx + udy * fy, vb + vdx * fx + vdy * fy).a * flat.a;
            return !(a <= cutoff && cutoff > 0);
        };
        for (int y = y0; y <= y1; ++y) {
            uint8_t* srow = stencil.buffer + size_t(y) * size_t(_width);
            float fy = float(y) + 0.5f;
            int lo, hi;
            rowSpan(y, lo, hi);
            if (!sampler.texels) {
                // Untextured: every fragment has the same alpha, so it covers everywhere or nowhere.
                if (lo <= hi && !(flat.a <= cutoff && cutoff > 0)) {
                    if (coverage) coverage->push_back({y, x0 + lo, hi - lo + 1, 0, false});
                    else StencilRun(stencil, srow + x0 + lo, hi - lo + 1);
                }
                continue;
            }
            for (int from = x0 + lo; from <= x0 + hi; from += kChunk) {
                const int n = std::min(kChunk, x0 + hi - from + 1);
                if (bySamples) {
                    // As the sampler finds them: floor(u * w - 0.5) with u = ub + udx * fx + udy * fy.
                    TexelPositions(from, n, ub, udx, udy * fy, float(sampler.w), ixs);
                    TexelPositions(from, n, vb, vdx, vdy * fy, float(sampler.h), iys);
                }
                if (clampedSamples) FindCoverageTexels(block, ixs, iys, n, least, seen);
                if (coverage) {
                    // Every covered pixel, whatever the stencil holds now, as runs of the row.
                    for (int k = 0; k < n; ++k) {
                        const int x = from + k;
                        if (!covered(k, float(x) + 0.5f, fy)) continue;
                        if (!coverage->empty() && coverage->back().y == y && coverage->back().x + coverage->back().count == x)
                            ++coverage->back().count;
                        else
                            coverage->push_back({y, x, 1, 0, false});
                    }
                    continue;
                }
                for (int k = 0; k < n; ++k) {
                    const int x = from + k;
                    if (!StencilPasses(stencil, srow[x])) continue;
                    float fx = float(x) + 0.5f;
                    if (covered(k, fx, fy)) StencilWrite(stencil, srow[x]);
                }
            }
        }
        return;
    }

    for (int y = y0; y <= y1; ++y) {
        Color32* row = pixels + size_t(y) * size_t(_width);
        uint8_t* srow = st.buffer ? st.buffer + size_t(y) * size_t(_width) : nullptr;
        float fy = float(y) + 0.5f;
        int lo, hi;
        rowSpan(y, lo, hi);
        for (int x = x0 + lo; x <= x0 + hi; ++x) {
            if (srow && !StencilPasses(st, srow[x])) continue;
            float fx = float(x) + 0.5f;
            float u = ub + udx * fx + udy * fy;
            float vv = vb + vdx * fx + vdy * fy;
            Color vc = flatColor ? flat
                                 : Color(cb[0] + cdx[0] * fx + cdy[0] * fy, cb[1] + cdx[1] * fx + cdy[1] * fy,
                                         cb[2] + cdx[2] * fx + cdy[2] * fy, cb[3] + cdx[3] * fx + cdy[3] * fy) *
                                       tint;
            Color src;
            if (custom) {
                FragmentInput in;
                in.uv = {u, vv};
                in.position = {fx, fy};
                in.vertexColor = vc;
                in.destination = row[x];
                in.material = state.material;
                in.mainTexture = state.texture;
                src = state.shader->Program()(in);
            } else if (copyKind) {
                src = sampler.Sample(u, vv);
            } else {
                src = sampler.Sample(u, vv) * vc;
            }
            if (src.a <= st.alphaCutoff && st.alphaCutoff > 0) continue;
            if (st.colorWrite) {
                if (state.blend == BlendMode::Alpha && src.a <= 0.0f) {
                    // Nothing to blend, but the stencil below still counts it as covered.
                } else {
                    row[x] = _target.Quantize(Blend(row[x], src, state.blend));
                }
            }
            if (srow) StencilWrite(st, srow[x]);
        }
    }
}

void Rasterizer::DrawQuad(const RasterVertex* q, const RasterState& state)
{
    if (_bounding) {
        AddToBounds(q[0], q[1], q[2], state);
        AddToBounds(q[0], q[2], q[3], state);
    }
    if (_repeated && DrawKept(q, 4, state)) return;
    // Whether it goes as one or as its two triangles is found where it is drawn.
    if (_batching) Record(q[0], q[1], q[2], &q[3], state);
    else RasterizeQuad(q, state);
}

void Rasterizer::RasterizeQuad(const RasterVertex* q, const RasterState& state, Color32* into)
{
    if (UprightSides(q)) {
        const RectInt block = UprightBlock(q);
        if (block.width > 0) {
            Rasterize(q[0], q[1], q[2], state, &block, into);
            return;
        }
    } else if (OneQuad(q)) {
        Rasterize(q[0], q[1], q[2], state, nullptr, into, &q[3]);
        return;
    }
    Rasterize(q[0], q[1], q[2], state, nullptr, into);
    Rasterize(q[0], q[2], q[3], state, nullptr, into);
}

void Rasterizer::Fill(RectInt area, Color32 value)
{
    const int x0 = std::max(0, area.x), x1 = std::min(_width, area.x + area.width);
    const int y0 = std::max(0, area.y), y1 = std::min(_height, area.y + area.height);
    if (x1 <= x0 || y1 <= y0) return;
    if (!_batching) {
        for (int y = y0; y < y1; ++y) FillPixels(_pixels + size_t(y) * size_t(_width) + size_t(x0), size_t(x1 - x0), value);
        return;
    }
    Command c{};
    c.state.hasClip = true;
    c.state.clip = {x0, y0, x1 - x0, y1 - y0};
    c.rowLo = y0;
    c.rowHi = y1 - 1;
    c.v[0].position = {float(x0), float(y0)};
    c.v[1].position = c.v[2].position = {float(x1), float(y1)};
    c.fill = true;
    c.value = value;
    _commands.push_back(c);
}

void Rasterizer::DrawRect(Rect p, Rect uv, Color color, const RasterState& state)
{
    RasterVertex q[4] = {
        {{p.XMin(), p.YMin()}, {uv.XMin(), uv.YMin()}, color},
        {{p.XMax(), p.YMin()}, {uv.XMax(), uv.YMin()}, color},
        {{p.XMax(), p.YMax()}, {uv.XMax(), uv.YMax()}, color},
        {{p.XMin(), p.YMax()}, {uv.XMin(), uv.YMax()}, color},
    };
    DrawQuad(q, state);
}

} // namespace engine

