#include "engine/render/BilinearRun.h"
#include "engine/render/CoverageTexels.h"
#include "engine/render/PixelOps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// The formulas the vector forms must give exactly.
uint8_t MixChannel(int a, int b, int c, int d, int ax, int ay)
{
    int top = a * (256 - ax) + b * ax;
    int bottom = c * (256 - ax) + d * ax;
    return uint8_t((top * (256 - ay) + bottom * ay + 32768) >> 16);
}

Color32 OverReference(Color32 d, Color32 t, Color32 tint)
{
    int a = Div255(t.a * tint.a);
    if (a == 0) return d;
    int r = Div255(t.r * tint.r), g = Div255(t.g * tint.g), b = Div255(t.b * tint.b), ia = 255 - a;
    return Color32(uint8_t(Div255(r * a + d.r * ia)), uint8_t(Div255(g * a + d.g * ia)), uint8_t(Div255(b * a + d.b * ia)),
                   uint8_t(a + Div255(d.a * ia)));
}

struct Values {
    uint32_t seed = 99;
    uint8_t Next()
    {
        seed = seed * 1664525u + 1013904223u;
        uint8_t v = uint8_t(seed >> 24);
        // Ends of the range come up often: they are where rounding goes wrong.
        return (seed & 0x300) == 0 ? 0 : ((seed & 0x300) == 0x100 ? 255 : v);
    }
    Color32 Colour() { return Color32(Next(), Next(), Next(), Next()); }
};

// A run over `texels` (w by h) with a random texel window, tint and draw mode.
template <class Next>
BilinearRun RandomRun(std::vector<Color32>& texels, int w, int h, Next& next, Values& v)
{
    BilinearRun run;
    run.texels = texels.data();
    run.stride = w;
    run.lox = next(w);
    run.hix = run.lox + next(w - run.lox);
    run.loy = next(h);
    run.hiy = run.loy + next(h - run.loy);
    run.tint = next(3) == 0 ? Color32(255, 255, 255, 255) : v.Colour();
    run.replace = next(6) == 0;
    return run;
}

TEST(PixelOpsTest, MixedTexelsMatchTheIntegerFormula)
{
    Values v;
    for (int i = 0; i < 20000; ++i) {
        Color32 c00 = v.Colour(), c10 = v.Colour(), c01 = v.Colour(), c11 = v.Colour();
        int ax = v.Next(), ay = v.Next();
        Color32 got = MixTexels(c00, c10, c01, c11, ax, ay);
        Color32 want(MixChannel(c00.r, c10.r, c01.r, c11.r, ax, ay), MixChannel(c00.g, c10.g, c01.g, c11.g, ax, ay),
                     MixChannel(c00.b, c10.b, c01.b, c11.b, ax, ay), MixChannel(c00.a, c10.a, c01.a, c11.a, ax, ay));
        ASSERT_EQ(got, want) << "case " << i;
    }
}

TEST(PixelOpsTest, TintedTexelsDrawnOverMatchTheIntegerFormula)
{
    Values v;
    for (int i = 0; i < 20000; ++i) {
        Color32 tint = i % 3 == 0 ? Color32(255, 255, 255, 255) : v.Colour();
        Color32 d = v.Colour(), t = v.Colour();
        Color32 got = d;
        TintedOver(tint.r, tint.g, tint.b, tint.a).Over(got, t);
        ASSERT_EQ(got, OverReference(d, t, tint)) << "case " << i;
    }
}

TEST(PixelOpsTest, TintRunsMatchTheTintDrawnOverEachPixel)
{
    Values v;
    for (int i = 0; i < 500; ++i) {
        Color32 tint = v.Colour();
        std::vector<Color32> run(size_t(i % 11)), want;
        for (auto& p : run) p = v.Colour();
        want = run;
        for (auto& p : want) TintedOver(tint.r, tint.g, tint.b, tint.a).Over(p, Color32(255, 255, 255, 255));
        TintedOver(tint.r, tint.g, tint.b, tint.a).OverRun(run.data(), run.size());
        ASSERT_EQ(run, want) << "case " << i;
    }
}

TEST(PixelOpsTest, SamplePositionsMatchTheScalarFormula)
{
    struct Case {
        int x0;
        float base, step, size;
    };
    const Case cases[] = {
        {0, 0.0f, 1 / 120.0f, 64},       {517, -4.3f, 0.00833f, 64},   {-40, 0.25f, -0.0137f, 12},
        {1800, 1.0f, -1 / 1920.0f, 256}, {3, 100.0f, 3.5f, 4096},          {99, 0.5f, 0.0f, 7},
    };
    for (const Case& c : cases) {
        int got[37];
        SamplePositions(c.x0, 37, c.base, c.step, c.size, got);
        for (int k = 0; k < 37; ++k) {
            const float fx = float(c.x0 + k) + 0.5f;
            ASSERT_EQ(got[k], FastFloor(((c.base + c.step * fx) * c.size - 0.5f) * 256.0f)) << c.x0 << " " << k;
        }
    }
}

TEST(PixelOpsTest, TexelPositionsMatchTheScalarFormula)
{
    struct Case {
        int x0;
        float base, step, add, size;
    };
    const Case cases[] = {
        {0, 0.0f, 1 / 100.0f, 0.0f, 64}, {517, -4.3f, 0.00833f, 0.37f, 64}, {-40, 0.25f, -0.0137f, -1.5f, 12},
        {1800, 1.0f, -1 / 1920.0f, 0.001f, 256}, {99, 0.5f, 0.0f, 0.25f, 7},
    };
    for (const Case& c : cases) {
        int got[37];
        TexelPositions(c.x0, 37, c.base, c.step, c.add, c.size, got);
        for (int k = 0; k < 37; ++k) {
            const float fx = float(c.x0 + k) + 0.5f;
            ASSERT_EQ(got[k], int(std::floor((c.base + c.step * fx + c.add) * c.size - 0.5f))) << c.x0 << " " << k;
        }
    }
}

TEST(PixelOpsTest, FillsReachEveryPixelAndNoFurther)
{
    for (size_t count : {size_t(0), size_t(1), size_t(15), size_t(16), size_t(17), size_t(100)}) {
        std::vector<Color32> px(count + 2, Color32(1, 2, 3, 4));
        FillPixels(px.data() + 1, count, Color32(9, 8, 7, 6));
        EXPECT_EQ(px.front(), Color32(1, 2, 3, 4));
        EXPECT_EQ(px.back(), Color32(1, 2, 3, 4));
        for (size_t i = 1; i <= count; ++i) ASSERT_EQ(px[i], Color32(9, 8, 7, 6)) << count << " " << i;
    }
}

const BilinearKernel kKernels[] = {BilinearKernel::Scalar, BilinearKernel::Sse2, BilinearKernel::Avx2};

const char* KernelName(BilinearKernel kernel)
{
    return kernel == BilinearKernel::Scalar ? "scalar" : (kernel == BilinearKernel::Sse2 ? "sse2" : "avx2");
}

// Runs against the pixel-by-pixel forms, with every kernel the processor has: upright and turned
// samples, clamping at every side of the block, rows of one colour, tints, replacing, stencil
// holes, lengths around the group of four, and a texture too wide for its rows to be mixed down
// first.
TEST(PixelOpsTest, BilinearRunsMatchTheTexelsMixedAndDrawnOneByOne)
{
    for (BilinearKernel kernel : kKernels) {
        if (!HasBilinearKernel(kernel)) continue;
        Values v;
        uint32_t seed = 7;
        auto next = [&seed](int n) {
            seed = seed * 1664525u + 1013904223u;
            return int((seed >> 8) % uint32_t(n));
        };
        for (int i = 0; i < 3000; ++i) {
            const int w = i % 50 == 0 ? 1100 : 3 + next(10), h = 2 + next(8);
            std::vector<Color32> texels(size_t(w) * size_t(h));
            for (auto& t : texels) t = v.Colour();
            // Rows of one colour each: a stretched row then mixes to one texel all along.
            if (i % 10 == 4)
                for (int y = 0; y < h; ++y) std::fill_n(texels.begin() + y * w, w, texels[size_t(y) * size_t(w)]);
            BilinearRun run;
            run.texels = texels.data();
            run.stride = w;
            run.lox = next(w);
            run.hix = run.lox + next(w - run.lox);
            run.loy = next(h);
            run.hiy = run.loy + next(h - run.loy);
            run.tint = i % 3 == 0 ? Color32(255, 255, 255, 255) : v.Colour();
            run.replace = i % 7 == 0;
            const int count = 1 + next(70);
            const bool level = i % 2 == 0;
            std::vector<int> sx(static_cast<size_t>(count)), sy(static_cast<size_t>(count));
            // Positions step steadily along a row, as a quad's do, starting beyond the block.
            const int start = next((w + 4) * 256) - 2 * 256, step = next(1200) - 600, ystep = next(600) - 300;
            const int ystart = next((h + 4) * 256) - 2 * 256;
            for (int k = 0; k < count; ++k) {
                sx[size_t(k)] = start + k * step;
                sy[size_t(k)] = ystart + k * ystep;
            }
            if (i % 50 == 0)
                for (int k = 0; k < count; ++k) sx[size_t(k)] = k * (w * 256 / count);
            run.sx = sx.data();
            run.syRow = ystart;
            if (!level) run.sy = sy.data();
            std::vector<uint8_t> keep(static_cast<size_t>(count));
            for (auto& k : keep) k = uint8_t(next(3) != 0);
            if (i % 4 == 1) run.keep = keep.data();

            std::vector<Color32> target(size_t(count) + 2), want;
            for (auto& p : target) p = v.Colour();
            want = target;
            const TintedOver tint(run.tint.r, run.tint.g, run.tint.b, run.tint.a);
            auto clampTo = [](int x, int lo, int hi) { return x < lo ? lo : (x > hi ? hi : x); };
            for (int k = 0; k < count; ++k) {
                if (run.keep && !keep[size_t(k)]) continue;
                const int px = sx[size_t(k)], py = level ? ystart : sy[size_t(k)];
                const int xa = clampTo(px >> 8, run.lox, run.hix), xb = clampTo((px >> 8) + 1, run.lox, run.hix);
                const int ya = clampTo(py >> 8, run.loy, run.hiy), yb = clampTo((py >> 8) + 1, run.loy, run.hiy);
                auto at = [&](int x, int y) { return texels[size_t(y) * size_t(w) + size_t(x)]; };
                const Color32 m = MixTexels(at(xa, ya), at(xb, ya), at(xa, yb), at(xb, yb), px & 255, py & 255);
                Color32& d = want[size_t(k) + 1];
                if (run.replace) d = tint.Replace(m);
                else tint.Over(d, m);
            }
            DrawBilinearRunWith(kernel, target.data() + 1, count, run);
            ASSERT_EQ(target, want) << KernelName(kernel) << " case " << i << " count " << count
                                    << (level ? " level" : " turned");
        }
    }
}

// The vector kernels against the plain one, byte for byte, on runs as sprites draw them:
// textures of 1 to 300 texels a side (sized exactly, so that a read past one is caught), sampled
// magnified, shrunk, mirrored and turned at any sub-texel offset, over long runs; texels that
// all cover or are all clear (where the vectors take their short cuts) and soft edges; tints of
// any alpha; blending, replacing and stencil holes.
TEST(PixelOpsTest, VectorBilinearKernelsGiveThePlainKernelsBytes)
{
    uint32_t seed = 2024;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    Values v;
    const int sides[] = {1, 2, 3, 5, 8, 17, 64, 128, 300};
    for (int i = 0; i < 6000; ++i) {
        const int w = sides[next(9)], h = sides[next(9)];
        std::vector<Color32> texels(size_t(w) * size_t(h));
        // A disc on a clear ground, a soft ramp of alpha, or noise.
        const int kind = next(3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color32& t = texels[size_t(y) * size_t(w) + size_t(x)];
                const float dx = float(x) - float(w) / 2 + 0.5f, dy = float(y) - float(h) / 2 + 0.5f;
                const bool inside = dx * dx + dy * dy < float(w * w) / 4;
                if (kind == 0) t = inside ? Color32(200, uint8_t(y * 255 / h), 40, 255) : Color32(0, 0, 0, 0);
                else if (kind == 1) t = Color32(uint8_t(x * 7), uint8_t(y * 5), 90, uint8_t(x * 255 / w));
                else t = v.Colour();
            }
        BilinearRun run;
        run.texels = texels.data();
        run.stride = w;
        // The whole texture mostly, else a block inside it (a sprite of an atlas).
        if (next(3) != 0) {
            run.hix = w - 1;
            run.hiy = h - 1;
        } else {
            run.lox = next(w);
            run.hix = run.lox + next(w - run.lox);
            run.loy = next(h);
            run.hiy = run.loy + next(h - run.loy);
        }
        const int tints = next(4);
        run.tint = tints == 0 ? Color32(255, 255, 255, 255)
                              : (tints == 1 ? Color32(255, 255, 255, uint8_t(next(256))) : v.Colour());
        run.replace = next(6) == 0;
        const int count = 1 + next(i % 8 == 0 ? 700 : 130);
        // Texels per pixel in 1/256: magnified about two times (a sprite drawn large), at any
        // scale, mirrored; the start anywhere from before the block to past it.
        const int steps[] = {136, 128, 256, 300, 1000, -136, -700, 7, 0};
        const int step = next(4) == 0 ? next(2400) - 1200 : steps[next(9)];
        const int start = next((w + 4) * 256) - 2 * 256;
        const int ystart = next((h + 4) * 256) - 2 * 256, ystep = next(2) ? 0 : next(600) - 300;
        std::vector<int> sx(static_cast<size_t>(count)), sy(static_cast<size_t>(count));
        for (int k = 0; k < count; ++k) {
            sx[size_t(k)] = start + k * step;
            sy[size_t(k)] = ystart + k * ystep;
        }
        run.sx = sx.data();
        run.syRow = ystart;
        if (next(3) == 0) run.sy = sy.data();
        std::vector<uint8_t> keep(static_cast<size_t>(count));
        for (auto& k : keep) k = uint8_t(next(4) != 0);
        if (next(5) == 0) run.keep = keep.data();

        std::vector<Color32> target(size_t(count) + 2);
        for (auto& p : target) p = v.Colour();
        std::vector<Color32> want = target;
        DrawBilinearRunWith(BilinearKernel::Scalar, want.data() + 1, count, run);
        for (BilinearKernel kernel : {BilinearKernel::Sse2, BilinearKernel::Avx2}) {
            if (!HasBilinearKernel(kernel)) continue;
            std::vector<Color32> got = target;
            DrawBilinearRunWith(kernel, got.data() + 1, count, run);
            ASSERT_EQ(got, want) << KernelName(kernel) << " case " << i << ": " << w << " x " << h << " count " << count
                                 << " step " << step << (run.sy ? " turned" : " level");
        }
    }
}

// Runs given by their row's texture coordinates against the same runs given the positions
// SamplePositions finds for them, with every kernel: turned rows (the kernels find the positions
// as they draw), rows whose u or v stays the same along them, mirrored ones, runs longer than a
// kernel's piece, blocks of any size inside textures of 1 to 100 texels a side.
TEST(PixelOpsTest, BilinearRunsFromTheirRowsPlanesDrawAsFromTheirPositions)
{
    uint32_t seed = 4242;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    auto real = [&next](float lo, float hi) { return lo + (hi - lo) * float(next(1 << 20)) / float(1 << 20); };
    Values v;
    for (int i = 0; i < 3000; ++i) {
        const int w = 1 + next(100), h = 1 + next(100);
        std::vector<Color32> texels(size_t(w) * size_t(h));
        for (auto& t : texels) t = next(4) == 0 ? Color32(0, 0, 0, 0) : v.Colour();
        BilinearRun run = RandomRun(texels, w, h, next, v);
        const int count = 1 + next(i % 10 == 0 ? 700 : 150);
        BilinearRowPlanes planes;
        planes.x0 = next(2000) - 100;
        planes.usize = float(w);
        planes.vsize = float(h);
        planes.ustep = next(8) == 0 ? 0.0f : real(-0.02f, 0.02f);
        planes.vstep = next(8) == 0 ? 0.0f : real(-0.02f, 0.02f);
        planes.ubase = real(-0.3f, 1.3f) - planes.ustep * float(planes.x0);
        planes.vbase = real(-0.3f, 1.3f) - planes.vstep * float(planes.x0);
        std::vector<int> sx(static_cast<size_t>(count)), sy(static_cast<size_t>(count));
        SamplePositions(planes.x0, count, planes.ubase, planes.ustep, planes.usize, sx.data());
        SamplePositions(planes.x0, count, planes.vbase, planes.vstep, planes.vsize, sy.data());
        std::vector<uint8_t> keep(static_cast<size_t>(count));
        for (auto& k : keep) k = uint8_t(next(4) != 0);
        if (next(5) == 0) run.keep = keep.data();

        std::vector<Color32> target(size_t(count) + 2);
        for (auto& p : target) p = v.Colour();
        BilinearRun given = run;
        given.sx = sx.data();
        given.sy = sy.data();
        std::vector<Color32> want = target;
        DrawBilinearRunWith(BilinearKernel::Scalar, want.data() + 1, count, given);
        BilinearRun found = run;
        found.planes = &planes;
        for (BilinearKernel kernel : kKernels) {
            if (!HasBilinearKernel(kernel)) continue;
            std::vector<Color32> got = target;
            DrawBilinearRunWith(kernel, got.data() + 1, count, found);
            ASSERT_EQ(got, want) << KernelName(kernel) << " case " << i << ": " << w << " x " << h << " count " << count;
        }
    }
}

// Rows drawn together against each row drawn on its own by the plain kernel: upright runs
// (rising and mirrored, wider than a kernel prepares at once, some too wide for the column
// table), their rows at any position, the rows apart in the target with pixels between them
// that must stay as they were; turned runs too, which share nothing.
TEST(PixelOpsTest, BilinearRowsDrawEachRowAsItsOwnRunDoes)
{
    uint32_t seed = 77;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    Values v;
    for (int i = 0; i < 800; ++i) {
        const int w = i % 40 == 0 ? 1500 : 2 + next(80), h = 2 + next(40);
        std::vector<Color32> texels(size_t(w) * size_t(h));
        for (size_t t = 0; t < texels.size(); ++t)
            texels[t] = next(4) == 0 ? Color32(0, 0, 0, 0) : (next(3) == 0 ? Color32(10, 200, 30, 255) : v.Colour());
        BilinearRun run = RandomRun(texels, w, h, next, v);
        const int count = 1 + next(i % 10 == 0 ? 900 : 200), rows = 1 + next(40), pitch = count + next(5);
        const int step = i % 40 == 0 ? 1400 : next(800) - 400, start = next((w + 4) * 256) - 2 * 256;
        std::vector<int> sx(static_cast<size_t>(count)), sy(static_cast<size_t>(count)), rowPositions(static_cast<size_t>(rows));
        for (int k = 0; k < count; ++k) {
            sx[size_t(k)] = start + k * step;
            sy[size_t(k)] = k * 37 - 300;
        }
        for (auto& p : rowPositions) p = next((h + 4) * 256) - 2 * 256;
        run.sx = sx.data();
        if (next(8) == 0) run.sy = sy.data();
        std::vector<uint8_t> keep(static_cast<size_t>(count));
        for (auto& k : keep) k = uint8_t(next(4) != 0);
        if (next(6) == 0) run.keep = keep.data();

        std::vector<Color32> target(size_t(pitch) * size_t(rows)), want;
        for (auto& p : target) p = v.Colour();
        want = target;
        for (int r = 0; r < rows; ++r) {
            BilinearRun row = run;
            row.syRow = rowPositions[size_t(r)];
            DrawBilinearRunWith(BilinearKernel::Scalar, want.data() + size_t(r) * size_t(pitch), count, row);
        }
        for (BilinearKernel kernel : kKernels) {
            if (!HasBilinearKernel(kernel)) continue;
            std::vector<Color32> got = target;
            DrawBilinearRowsWith(kernel, got.data(), pitch, count, rowPositions.data(), rows, run);
            ASSERT_EQ(got, want) << KernelName(kernel) << " case " << i << ": " << w << " x " << h << " count " << count
                                 << " rows " << rows << " step " << step;
        }
    }
}

// The least and any alpha of each sample's four texels, clamped at every side of the block, for
// runs around the groups of four and eight.
TEST(PixelOpsTest, CoverageTexelsMatchTheFourTexelsLookedUpOneByOne)
{
    Values v;
    uint32_t seed = 3;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    for (int i = 0; i < 2000; ++i) {
        const int w = 2 + next(12), h = 2 + next(12);
        std::vector<Color32> texels(size_t(w) * size_t(h));
        for (auto& t : texels) t = v.Colour();
        CoverageBlock block{texels.data(), w, next(w), 0, next(h), 0};
        block.hix = block.lox + next(w - block.lox);
        block.hiy = block.loy + next(h - block.loy);
        const int count = 1 + next(40);
        std::vector<int> ix(static_cast<size_t>(count)), iy(static_cast<size_t>(count));
        for (int k = 0; k < count; ++k) {
            ix[size_t(k)] = next(w + 4) - 2;
            iy[size_t(k)] = next(h + 4) - 2;
        }
        std::vector<uint8_t> least(static_cast<size_t>(count)), seen(static_cast<size_t>(count));
        FindCoverageTexels(block, ix.data(), iy.data(), count, least.data(), seen.data());
        auto clampTo = [](int x, int lo, int hi) { return x < lo ? lo : (x > hi ? hi : x); };
        for (int k = 0; k < count; ++k) {
            int low = 255, any = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int x = clampTo(ix[size_t(k)] + dx, block.lox, block.hix);
                    const int y = clampTo(iy[size_t(k)] + dy, block.loy, block.hiy);
                    const int a = texels[size_t(y) * size_t(w) + size_t(x)].a;
                    low = std::min(low, a);
                    any |= a;
                }
            ASSERT_EQ(least[size_t(k)], low) << "case " << i << " pixel " << k;
            ASSERT_EQ(seen[size_t(k)] != 0, any != 0) << "case " << i << " pixel " << k;
        }
    }
}

} // namespace
} // namespace engine
