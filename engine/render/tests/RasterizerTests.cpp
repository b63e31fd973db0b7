#include "engine/async/WorkerPool.h"
#include "engine/core/Engine.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/tests/TestRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

// An upright quad is drawn as one span a row: it must give exactly the pixels (and stencil) its
// two triangles give drawn one after the other, on edges at whole, half and odd fractions of a
// pixel, off the target's sides, flipped, clipped, filtered, tinted, batched and through the
// stencil.
TEST(RasterizerTest, UprightQuadsDrawWhatTheirTwoTrianglesDraw)
{
    uint32_t seed = 11;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    auto coordinate = [&](int range) {
        const float fractions[] = {0.0f, 0.5f, 0.25f, 0.37f, 0.999f, 0.5f + 1 / 512.0f};
        return float(next(range) - 8) + fractions[next(6)];
    };
    Texture2D texture(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            texture.SetPixel(x, y, Color(float(next(256)) / 255, float(next(256)) / 255, float(next(256)) / 255,
                                         float(next(256)) / 255));
    constexpr int kW = 48, kH = 40;
    for (int i = 0; i < 600; ++i) {
        float xa = coordinate(kW + 16), xb = coordinate(kW + 16), ya = coordinate(kH + 16), yb = coordinate(kH + 16);
        if (i % 9 == 0) xb = xa; // no area
        const Rect uv(float(next(5)) / 4 - 0.5f, float(next(5)) / 4 - 0.5f, float(next(9)) / 4 - 1, float(next(9)) / 4 - 1);
        const Color color(1, float(next(256)) / 255, 1, i % 4 == 0 ? 1.0f : float(next(256)) / 255);
        const RasterVertex q[4] = {{{xa, ya}, {uv.XMin(), uv.YMin()}, color},
                                   {{xb, ya}, {uv.XMax(), uv.YMin()}, color},
                                   {{xb, yb}, {uv.XMax(), uv.YMax()}, color},
                                   {{xa, yb}, {uv.XMin(), uv.YMax()}, color}};
        RasterState state;
        if (i % 5 != 0) state.texture = &texture;
        state.pointFilter = i % 3 == 0;
        state.blend = i % 7 == 0 ? BlendMode::Opaque : BlendMode::Alpha;
        if (i % 4 == 1) {
            state.hasClip = true;
            state.clip = {next(kW), next(kH), next(kW), next(kH)};
        }
        // Stencil: tested where it holds 1, or raised where the texture covers.
        std::vector<uint8_t> stencilA(size_t(kW) * kH), stencilB;
        for (auto& s : stencilA) s = uint8_t(next(2));
        stencilB = stencilA;
        const int stencilUse = i % 6;
        Texture2D a(kW, kH), b(kW, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color32 c(uint8_t(next(256)), uint8_t(next(256)), uint8_t(next(256)), uint8_t(next(256)));
                a.Data()[y * kW + x] = c;
                b.Data()[y * kW + x] = c;
            }
        auto withStencil = [&](std::vector<uint8_t>& buffer) {
            RasterState s = state;
            if (stencilUse >= 4) {
                s.stencil.buffer = buffer.data();
                s.stencil.func = StencilState::Func::Equal;
                s.stencil.ref = 1;
                if (stencilUse == 5) {
                    s.stencil.pass = StencilState::Op::Increment;
                    s.stencil.alphaCutoff = 0.001f;
                    s.stencil.colorWrite = false;
                }
            }
            return s;
        };
        Rasterizer quad(a);
        if (i % 2) quad.BeginBatch(); // recorded, then drawn by bands of rows
        quad.DrawQuad(q, withStencil(stencilA));
        quad.Flush();
        Rasterizer pair(b);
        const RasterState sb = withStencil(stencilB);
        pair.DrawTriangle(q[0], q[1], q[2], sb);
        pair.DrawTriangle(q[0], q[2], q[3], sb);
        for (int p = 0; p < kW * kH; ++p) {
            ASSERT_EQ(a.Data()[p], b.Data()[p]) << "case " << i << " pixel " << p % kW << "," << p / kW;
            ASSERT_EQ(stencilA[size_t(p)], stencilB[size_t(p)]) << "case " << i << " pixel " << p % kW << "," << p / kW;
        }
    }
}

// A batch drawn by bands cut to its work (most of it crowded into a few rows, some clipped,
// some off the target) gives the pixels of drawing it one triangle after another, for any
// number of band workers.
TEST(RasterizerTest, BatchesCutByTheirWorkDrawAsTheirTrianglesInOrder)
{
    Engine engine;
    test_random::Ints next{5};
    constexpr int kW = 96, kH = 200;
    Texture2D texture(8, 8);
    for (int p = 0; p < 64; ++p)
        texture.Data()[p] = Color32(uint8_t(next(256)), uint8_t(next(256)), uint8_t(next(256)), uint8_t(next(256)));
    struct Draw {
        RasterVertex v[3];
        RasterState state;
    };
    std::vector<Draw> draws;
    for (int i = 0; i < 400; ++i) {
        // Nine in ten within rows 20 to 40.
        const bool crowded = i % 10 != 0;
        auto vertex = [&] {
            const float x = float(next(kW + 40) - 20) + 0.25f;
            const float y = crowded ? float(20 + next(20)) + 0.5f : float(next(kH + 40) - 20);
            return RasterVertex{{x, y}, {float(next(9)) / 8, float(next(9)) / 8}, Color(1, 1, 1, float(next(256)) / 255)};
        };
        Draw d{{vertex(), vertex(), vertex()}, {}};
        d.state.texture = i % 3 ? &texture : nullptr;
        if (i % 7 == 0) {
            d.state.hasClip = true;
            d.state.clip = {next(kW), next(kH), next(kW), next(kH)};
        }
        draws.push_back(d);
    }
    Texture2D want(kW, kH);
    Rasterizer direct(want);
    for (const Draw& d : draws) direct.DrawTriangle(d.v[0], d.v[1], d.v[2], d.state);
    for (int threads : {1, 3, 7}) {
        WorkerPool bands(engine, threads);
        Texture2D got(kW, kH);
        Rasterizer batched(got, &bands);
        batched.BeginBatch();
        for (const Draw& d : draws) batched.DrawTriangle(d.v[0], d.v[1], d.v[2], d.state);
        batched.Flush();
        for (int p = 0; p < kW * kH; ++p)
            ASSERT_EQ(got.Data()[p], want.Data()[p]) << threads << " workers, pixel " << p % kW << "," << p / kW;
    }
}

} // namespace
} // namespace engine
