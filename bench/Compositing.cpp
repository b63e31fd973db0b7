// bench-deps: engine_render engine_core PkgConfig::PIXMAN
// The own span blitter against pixman's compositing (bilinear filter, affine transform, OVER)
// for the sprite draws of the 300-sprite frame, both on one thread into a 1920 x 1080 buffer.
// pixman composites in its fastest form, premultiplied a8r8g8b8 both ways (its fast paths are
// written for it; a8b8g8r8, our texel order, takes its general path at about half the speed),
// so its buffer holds blue, green, red, alpha in memory where ours holds red first.
// The counters compare pixman's picture with the own one: pixels_off counts pixels that differ
// by more than 2 in some channel, max_diff is the largest difference.
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <utility>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kTexels = 64;
constexpr float kDrawn = 120; // pixels across a drawn sprite

struct Placement {
    float x, y, angle; // centre in pixels, radians
};

std::vector<Placement> Placements()
{
    std::vector<Placement> out;
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < 300; ++i) {
        float x = next() * kWidth, y = next() * kHeight;
        out.push_back({x, y, i % 4 == 0 ? next() * 6.2831853f : 0.0f});
    }
    return out;
}

std::shared_ptr<engine::Texture2D> Disc()
{
    auto t = std::make_shared<engine::Texture2D>(kTexels, kTexels);
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x) {
            float dx = float(x) - 31.5f, dy = float(y) - 31.5f;
            bool inside = dx * dx + dy * dy < 31 * 31;
            t->SetPixel(x, y, inside ? engine::Color::Red() * (0.6f + 0.4f * float(y) / 63.0f) : engine::Color::Clear());
        }
    t->SetWrapMode(engine::TextureWrapMode::Clamp);
    return t;
}

void Own(engine::RenderTexture& target, const engine::Texture2D& disc, const std::vector<Placement>& at)
{
    engine::Rasterizer raster(target);
    engine::RasterState state;
    state.texture = &disc;
    state.sampleRect = {0, 0, kTexels, kTexels};
    const float h = kDrawn / 2;
    for (const Placement& p : at) {
        float c = std::cos(p.angle), s = std::sin(p.angle);
        const engine::Vector2 local[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        const engine::Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        engine::RasterVertex q[4];
        for (int i = 0; i < 4; ++i)
            q[i] = {{p.x + local[i].x * c - local[i].y * s, p.y + local[i].x * s + local[i].y * c}, uv[i]};
        raster.DrawQuad(q, state);
    }
}

struct Pixman {
    Pixman(engine::RenderTexture& target, const engine::Texture2D& disc)
    {
        // pixman composites premultiplied colour; the texture keeps straight alpha.
        premultiplied.resize(size_t(kTexels) * kTexels);
        for (size_t i = 0; i < premultiplied.size(); ++i) {
            engine::Color32 c = disc.Data()[i];
            premultiplied[i] = uint32_t(c.a) << 24 | uint32_t(c.r * c.a / 255) << 16 | uint32_t(c.g * c.a / 255) << 8 |
                               uint32_t(c.b * c.a / 255);
        }
        source = pixman_image_create_bits(PIXMAN_a8r8g8b8, kTexels, kTexels, premultiplied.data(), kTexels * 4);
        pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(source, PIXMAN_REPEAT_NONE);
        dest = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, reinterpret_cast<uint32_t*>(target.Data()),
                                        kWidth * 4);
    }
    ~Pixman()
    {
        pixman_image_unref(source);
        pixman_image_unref(dest);
    }
    void Draw(const std::vector<Placement>& at)
    {
        const float scale = float(kTexels) / kDrawn, h = kDrawn / 2;
        for (const Placement& p : at) {
            // Destination pixels to texels: turn back, scale down, move to the texture's centre.
            float c = std::cos(p.angle), s = std::sin(p.angle);
            double a = c * scale, b = s * scale, d = -s * scale, e = c * scale;
            double tx = kTexels / 2.0 - (a * p.x + b * p.y), ty = kTexels / 2.0 - (d * p.x + e * p.y);
            pixman_transform_t m = {{{pixman_double_to_fixed(a), pixman_double_to_fixed(b), pixman_double_to_fixed(tx)},
                                     {pixman_double_to_fixed(d), pixman_double_to_fixed(e), pixman_double_to_fixed(ty)},
                                     {0, 0, pixman_fixed_1}}};
            pixman_image_set_transform(source, &m);
            float reach = h * (std::fabs(c) + std::fabs(s)) + 1;
            int x0 = std::max(0, int(std::floor(p.x - reach))), y0 = std::max(0, int(std::floor(p.y - reach)));
            int x1 = std::min(kWidth, int(std::ceil(p.x + reach))), y1 = std::min(kHeight, int(std::ceil(p.y + reach)));
            if (x1 > x0 && y1 > y0)
                pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, dest, x0, y0, 0, 0, x0, y0, x1 - x0, y1 - y0);
        }
    }
    std::vector<uint32_t> premultiplied;
    pixman_image_t* source = nullptr;
    pixman_image_t* dest = nullptr;
};

void BM_BlitSpritesOwn(benchmark::State& state)
{
    auto disc = Disc();
    auto at = Placements();
    engine::RenderTexture target(kWidth, kHeight);
    target.Create();
    for (auto _ : state) {
        Own(target, *disc, at);
        benchmark::DoNotOptimize(target.Data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(at.size()));
}
BENCHMARK(BM_BlitSpritesOwn)->Unit(benchmark::kMillisecond);

void BM_BlitSpritesPixman(benchmark::State& state)
{
    auto disc = Disc();
    auto at = Placements();
    engine::RenderTexture target(kWidth, kHeight), reference(kWidth, kHeight);
    target.Create();
    reference.Create();
    target.Clear(engine::Color::Black());
    reference.Clear(engine::Color::Black());
    Pixman pixman(target, *disc);
    pixman.Draw(at);
    Own(reference, *disc, at);
    int off = 0, worst = 0;
    for (size_t i = 0; i < size_t(kWidth) * kHeight; ++i) {
        // pixman's buffer holds blue where ours holds red.
        engine::Color32 a = target.Data()[i], b = reference.Data()[i];
        std::swap(a.r, a.b);
        int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        worst = std::max(worst, d);
        off += d > 2;
    }
    for (auto _ : state) {
        pixman.Draw(at);
        benchmark::DoNotOptimize(target.Data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(at.size()));
    state.counters["pixels_off"] = off;
    state.counters["max_diff"] = worst;
}
BENCHMARK(BM_BlitSpritesPixman)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
