// bench-deps: engine_render engine_core engine_ui
// Frames of 1920 x 1080 beside a memcpy of the same frame buffer, so that runs on a busy
// machine compare by ratio: a camera alone; 300 sprites (64 x 64 textures drawn about 120 pixels
// wide, some turned, in several sorting orders); a main-menu kind of canvas (sliced panels,
// 60 masked icons, 40 lines of text, a fading group). "Time" is wall time, "CPU" the main
// thread's.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// A disc with a vertical gradient on a clear ground.
std::shared_ptr<engine::Sprite> Disc(engine::Color tint, int size = 64, engine::Vector4 border = {})
{
    auto t = std::make_shared<engine::Texture2D>(size, size);
    const float c = float(size) / 2 - 0.5f, r = float(size) / 2 - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = float(x) - c, dy = float(y) - c;
            bool inside = dx * dx + dy * dy < r * r;
            t->SetPixel(x, y, inside ? tint * (0.6f + 0.4f * float(y) / float(size - 1)) : engine::Color::Clear());
        }
    return engine::Sprite::Create(t, engine::Rect(0, 0, float(size), float(size)), {0.5f, 0.5f}, float(size), 0,
                                  engine::SpriteMeshType::FullRect, border);
}

// A screen with a main camera seeing 100 pixels per world unit.
struct Frame {
    Frame()
    {
        engine::Log::SetConsoleEnabled(false);
        engine::Screen::SetResolution(kWidth, kHeight);
        auto* cam = engine::SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->SetOrthographicSize(5.4f);
    }
    void Run(benchmark::State& state)
    {
        auto& renderer = engine::SoftwareRenderer::Get();
        for (auto _ : state) benchmark::DoNotOptimize(renderer.RenderFrame());
    }
    engine::Engine engine;
};

void BM_MemcpyFrameBuffer(benchmark::State& state)
{
    std::vector<uint32_t> from(size_t(kWidth) * kHeight, 0x80402010u), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(from.size() * sizeof(uint32_t)));
}
BENCHMARK(BM_MemcpyFrameBuffer)->Unit(benchmark::kMillisecond);

void BM_RenderFrameCameraOnly(benchmark::State& state)
{
    Frame frame;
    frame.Run(state);
}
BENCHMARK(BM_RenderFrameCameraOnly)->Unit(benchmark::kMillisecond);

void BM_RenderFrame300Sprites(benchmark::State& state)
{
    Frame frame;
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
    frame.Run(state);
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_RenderFrame300Sprites)->Unit(benchmark::kMillisecond);

engine::SceneObject* Ui(const char* name, engine::SceneObject* parent, engine::Vector2 at, engine::Vector2 size)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent->GetTransform());
    static_cast<engine::RectTransform*>(obj->GetTransform())
        ->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    return obj;
}

engine::Image* SlicedPanel(engine::SceneObject* parent, engine::Vector2 at, engine::Vector2 size,
                           const std::shared_ptr<engine::Sprite>& sprite)
{
    auto* img = Ui("Panel", parent, at, size)->AddComponent<engine::Image>();
    img->SetSprite(sprite);
    img->SetType(engine::Image::Type::Sliced);
    return img;
}

// The main menu's kind of screen: a full-screen backdrop, sliced panels, a grid of 60 game
// icons each clipped by a round mask, 40 lines of labels, and a fading group over a panel.
void BM_RenderFrameMenuCanvas(benchmark::State& state)
{
    Frame frame;
    auto panelSprite = Disc(engine::Color(0.9f, 0.8f, 0.6f, 1), 64, {24, 24, 24, 24});
    auto maskSprite = Disc(engine::Color::White(), 64);
    std::shared_ptr<engine::Sprite> icons[3] = {Disc(engine::Color::Red(), 128), Disc(engine::Color::Green(), 128),
                                                Disc(engine::Color::Blue(), 128)};
    auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* backdrop = Ui("Backdrop", canvas, {0, 0}, {float(kWidth), float(kHeight)})->AddComponent<engine::Image>();
    backdrop->SetColor(engine::Color(0.2f, 0.4f, 0.7f, 1));

    auto* grid = SlicedPanel(canvas, {-200, -40}, {1400, 900}, panelSprite)->GetSceneObject();
    for (int i = 0; i < 60; ++i) {
        engine::Vector2 at{float(i % 10) * 130 - 585, float(i / 10) * 130 - 300};
        auto* slot = SlicedPanel(grid, at, {120, 120}, panelSprite)->GetSceneObject();
        auto* mask = Ui("Mask", slot, {0, 0}, {100, 100})->AddComponent<engine::Image>();
        mask->SetSprite(maskSprite);
        mask->GetSceneObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
        Ui("Icon", mask->GetSceneObject(), {10, -10}, {120, 120})->AddComponent<engine::Image>()->SetSprite(icons[i % 3]);
    }
    auto* side = SlicedPanel(canvas, {720, 0}, {420, 1000}, panelSprite)->GetSceneObject();
    for (int i = 0; i < 40; ++i) {
        auto* line = Ui("Line", side, {0, 470 - float(i) * 24}, {400, 24})->AddComponent<engine::Text>();
        line->SetText("Game " + std::to_string(i + 1) + ": letters and sounds");
        line->SetFontSize(18);
        line->SetColor(engine::Color(0.1f, 0.1f, 0.2f, 1));
    }
    auto* fading = Ui("Fading", canvas, {-200, 480}, {800, 100});
    fading->AddComponent<engine::CanvasGroup>()->SetAlpha(0.6f);
    SlicedPanel(fading, {0, 0}, {800, 100}, panelSprite);
    auto* title = Ui("Title", fading, {0, 0}, {760, 80})->AddComponent<engine::Text>();
    title->SetText("Choose a game");
    title->SetFontSize(48);
    title->SetAlignment(engine::TextAnchor::MiddleCenter);
    frame.Run(state);
}
BENCHMARK(BM_RenderFrameMenuCanvas)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
