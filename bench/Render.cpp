// bench-deps: engine_render engine_core
// Drawing one 1920 x 1080 frame of 300 sprites (64 x 64 textures drawn about 120 pixels wide,
// some turned, in several sorting orders), and one with a sliced panel and text canvas on top.
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <benchmark/benchmark.h>

namespace {

std::shared_ptr<engine::Sprite> Disc(engine::Color tint)
{
    auto t = std::make_shared<engine::Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float dx = float(x) - 31.5f, dy = float(y) - 31.5f;
            bool inside = dx * dx + dy * dy < 31 * 31;
            t->SetPixel(x, y, inside ? tint * (0.6f + 0.4f * float(y) / 63.0f) : engine::Color::Clear());
        }
    return engine::Sprite::Create(t, engine::Rect(0, 0, 64, 64), {0.5f, 0.5f}, 64);
}

void BM_RenderFrame300Sprites(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    engine::Screen::SetResolution(1920, 1080);
    auto* cam = engine::SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->SetOrthographicSize(5.4f); // 100 pixels per unit
    std::shared_ptr<engine::Sprite> sprites[3] = {Disc(engine::Color::Red()), Disc(engine::Color::Green()),
                                                  Disc(engine::Color::Blue())};
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < 300; ++i) {
        auto* obj = engine::SceneObject::Create("sprite");
        obj->GetTransform()->SetPosition({next() * 19.2f - 9.6f, next() * 10.8f - 5.4f, 0});
        obj->GetTransform()->SetLocalScale({1.2f, 1.2f, 1});
        if (i % 4 == 0) obj->GetTransform()->SetEulerAngles({0, 0, next() * 360});
        auto* r = obj->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(sprites[i % 3]);
        r->SetSortingOrder(i % 5);
    }
    auto& renderer = engine::SoftwareRenderer::Get();
    for (auto _ : state) benchmark::DoNotOptimize(renderer.RenderFrame());
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_RenderFrame300Sprites)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
