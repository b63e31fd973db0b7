// bench-deps: engine_render engine_core engine_ui SDL2::SDL2 PkgConfig::PIXMAN
// Frames of 1920 x 1080 beside a memcpy of the same frame buffer, so that runs on a busy
// machine compare by ratio: a camera alone; 0 to 2,400 sprites (64 x 64 textures drawn about 120
// pixels wide, some turned, in several sorting orders), drawn by the engine and by SDL2's
// software renderer on a surface of the same size (the same textures, alpha-blended, scaled
// with its linear filter, turned) and by pixman (its bilinear filter, composited over); a
// main-menu kind of canvas (sliced panels, 60 masked icons,
// 40 lines of text, a fading group); a video's canvas (a 1280 x 720 picture drawn over the
// whole screen, new every second frame as a 30 fps clip on a 60 Hz screen, a bar and two keys). "Time" is wall time, "CPU" the main thread's. The workers
// are as many as the process's CPU affinity allows: under `taskset -c N` a frame is one core's.
// SDL2 and pixman draw on one thread: scripts/bench compares the engine with them only in its
// one-core run.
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
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VELMORA_HAS_CALLGRIND 1
#endif

#include <algorithm>
#include <cmath>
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
    // A scene that stays as it is, frame after frame: its first three frames (the draws seen,
    // then kept, then the whole frame kept) are left out, so that what is measured is the frame
    // it draws while it stays.
    void Run(benchmark::State& state)
    {
        auto& renderer = engine::SoftwareRenderer::Get();
        WarmUp(renderer);
        // Under callgrind, the instructions counted from here are the measured frames' alone,
        // the band workers' among them.
#if VELMORA_HAS_CALLGRIND
        CALLGRIND_ZERO_STATS;
#endif
        for (auto _ : state) benchmark::DoNotOptimize(renderer.RenderFrame());
    }
    [[gnu::noinline]] static void WarmUp(engine::SoftwareRenderer& renderer)
    {
        for (int i = 0; i < 3; ++i) benchmark::DoNotOptimize(renderer.RenderFrame());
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

// Where the sprites of a frame go: world units (100 pixels each), degrees, texture and order.
struct Placement {
    float x, y, angle;
    int texture, order;
};

std::vector<Placement> Placements(int count)
{
    std::vector<Placement> out;
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
        Placement p{next() * 19.2f - 9.6f, next() * 10.8f - 5.4f, 0, i % 3, i % 5};
        if (i % 4 == 0) p.angle = next() * 360;
        out.push_back(p);
    }
    return out;
}

const engine::Color kTints[3] = {engine::Color::Red(), engine::Color::Green(), engine::Color::Blue()};

std::vector<engine::Transform*> PlaceSprites(int count)
{
    static std::shared_ptr<engine::Sprite> sprites[3] = {Disc(kTints[0]), Disc(kTints[1]), Disc(kTints[2])};
    std::vector<engine::Transform*> placed;
    for (const Placement& p : Placements(count)) {
        auto* obj = engine::SceneObject::Create("sprite");
        obj->GetTransform()->SetPosition({p.x, p.y, 0});
        obj->GetTransform()->SetLocalScale({1.2f, 1.2f, 1});
        if (p.angle != 0) obj->GetTransform()->SetEulerAngles({0, 0, p.angle});
        auto* r = obj->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(sprites[p.texture]);
        r->SetSortingOrder(p.order);
        placed.push_back(obj->GetTransform());
    }
    return placed;
}

void BM_RenderFrameSprites(benchmark::State& state)
{
    Frame frame;
    const int count = int(state.range(0));
    PlaceSprites(count);
    frame.Run(state);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RenderFrameSprites)->Arg(0)->Arg(100)->Arg(300)->Arg(1000)->Arg(2400)->Unit(benchmark::kMillisecond);

// The same sprites moving a little every frame (a third of a pixel one way, then back), so that
// no draw comes again unchanged: every pixel is sampled and blended anew.
void BM_RenderFrameMovingSprites(benchmark::State& state)
{
    Frame frame;
    const int count = int(state.range(0));
    std::vector<engine::Transform*> placed = PlaceSprites(count);
    auto& renderer = engine::SoftwareRenderer::Get();
    float step = 0.0033f;
    for (auto _ : state) {
        for (engine::Transform* t : placed) t->SetPosition(t->Position() + engine::Vector3(step, step, 0));
        step = -step;
        benchmark::DoNotOptimize(renderer.RenderFrame());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RenderFrameMovingSprites)->Arg(300)->Unit(benchmark::kMillisecond);

// The same scene through SDL2's software renderer: cleared, then every sprite by its order
// (and creation), 120 pixels square about its centre.
void BM_Sdl2SoftwareSprites(benchmark::State& state)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    SDL_Texture* textures[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto disc = Disc(kTints[i])->GetTexture();
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ABGR8888);
        for (int y = 0; y < 64; ++y) // texture rows run from the bottom, surface rows from the top
            std::memcpy(static_cast<uint8_t*>(pixels->pixels) + size_t(63 - y) * size_t(pixels->pitch),
                        disc->Data() + size_t(y) * 64, 64 * 4);
        textures[i] = SDL_CreateTextureFromSurface(renderer, pixels);
        SDL_FreeSurface(pixels);
        SDL_SetTextureBlendMode(textures[i], SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(textures[i], SDL_ScaleModeLinear);
    }
    std::vector<Placement> sprites = Placements(int(state.range(0)));
    std::stable_sort(sprites.begin(), sprites.end(), [](const Placement& a, const Placement& b) { return a.order < b.order; });
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
        SDL_RenderClear(renderer);
        for (const Placement& p : sprites) {
            const SDL_FRect to{(p.x + 9.6f) * 100 - 60, (5.4f - p.y) * 100 - 60, 120, 120};
            SDL_RenderCopyExF(renderer, textures[p.texture], nullptr, &to, -double(p.angle), nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(surface->pixels);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(sprites.size()));
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_Sdl2SoftwareSprites)->Arg(0)->Arg(100)->Arg(300)->Arg(1000)->Arg(2400)->Unit(benchmark::kMillisecond);

// The same scene through pixman, on one thread: the frame filled with the camera's colour, then
// every sprite by its order (and creation) composited over it with the bilinear filter, 120
// pixels square about its centre and turned, its transform taking the frame's pixels back to
// the texture's. In pixman's fastest form: premultiplied a8r8g8b8 textures over an a8r8g8b8
// frame (its fast paths are written for it; a8b8g8r8 runs its general path about half as fast).
void BM_PixmanSprites(benchmark::State& state)
{
    constexpr int kSize = 64;
    std::vector<uint32_t> frame(size_t(kWidth) * kHeight);
    pixman_image_t* target =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, frame.data(), kWidth * int(sizeof(uint32_t)));
    std::vector<uint32_t> texels[3];
    pixman_image_t* textures[3] = {};
    for (int i = 0; i < 3; ++i) {
        // pixman composites premultiplied colour from rows that run from the top.
        auto disc = Disc(kTints[i])->GetTexture();
        texels[i].resize(size_t(kSize) * kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const engine::Color32 c = disc->Data()[size_t(y) * kSize + size_t(x)];
                texels[i][size_t(kSize - 1 - y) * kSize + size_t(x)] =
                    uint32_t(c.a) << 24 | uint32_t(c.r * c.a / 255) << 16 | uint32_t(c.g * c.a / 255) << 8 | uint32_t(c.b * c.a / 255);
            }
        textures[i] = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSize, kSize, texels[i].data(), kSize * int(sizeof(uint32_t)));
        pixman_image_set_filter(textures[i], PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(textures[i], PIXMAN_REPEAT_NONE);
    }
    struct Draw {
        int texture;
        pixman_transform_t transform;
        int x0, y0, x1, y1;
    };
    std::vector<Placement> sprites = Placements(int(state.range(0)));
    std::stable_sort(sprites.begin(), sprites.end(), [](const Placement& a, const Placement& b) { return a.order < b.order; });
    std::vector<Draw> draws;
    constexpr double kDrawn = 120, kScale = kSize / kDrawn;
    for (const Placement& p : sprites) {
        // Frame pixels to texels: about the centre, turned back, scaled down, to the texture's centre.
        const double cx = (p.x + 9.6) * 100, cy = (5.4 - p.y) * 100, turn = p.angle * 3.14159265358979 / 180;
        const double c = std::cos(turn), s = std::sin(turn);
        const double a = c * kScale, b = -s * kScale, d = s * kScale, e = c * kScale;
        Draw draw{p.texture,
                  {{{pixman_double_to_fixed(a), pixman_double_to_fixed(b), pixman_double_to_fixed(kSize / 2.0 - a * cx - b * cy)},
                    {pixman_double_to_fixed(d), pixman_double_to_fixed(e), pixman_double_to_fixed(kSize / 2.0 - d * cx - e * cy)},
                    {0, 0, pixman_fixed_1}}},
                  0, 0, 0, 0};
        const double reach = kDrawn / 2 * (std::fabs(c) + std::fabs(s)) + 1;
        draw.x0 = std::max(0, int(std::floor(cx - reach)));
        draw.y0 = std::max(0, int(std::floor(cy - reach)));
        draw.x1 = std::min(kWidth, int(std::ceil(cx + reach)));
        draw.y1 = std::min(kHeight, int(std::ceil(cy + reach)));
        if (draw.x1 > draw.x0 && draw.y1 > draw.y0) draws.push_back(draw);
    }
    const pixman_color_t background{uint16_t(49 * 257), uint16_t(77 * 257), uint16_t(121 * 257), 0xffff};
    const pixman_rectangle16_t whole{0, 0, uint16_t(kWidth), uint16_t(kHeight)};
    for (auto _ : state) {
        pixman_image_fill_rectangles(PIXMAN_OP_SRC, target, &background, 1, &whole);
        for (const Draw& d : draws) {
            pixman_image_set_transform(textures[d.texture], &d.transform);
            pixman_image_composite32(PIXMAN_OP_OVER, textures[d.texture], nullptr, target, d.x0, d.y0, 0, 0, d.x0, d.y0,
                                     d.x1 - d.x0, d.y1 - d.y0);
        }
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(sprites.size()));
    for (pixman_image_t* t : textures) pixman_image_unref(t);
    pixman_image_unref(target);
}
BENCHMARK(BM_PixmanSprites)->Arg(300)->Unit(benchmark::kMillisecond);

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

// A video playing: its picture, 1280 x 720 scaled over the screen, is new every second frame
// and shown again in the frame between, under a bar with two keys. A picture shown in two
// frames in a row is kept; its capture, a screen of texels, goes to the band workers. One
// iteration is two frames (a new picture and the same again); writing the picture is left out.
void BM_RenderFrameVideoCanvas(benchmark::State& state)
{
    Frame frame;
    auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto picture = std::make_shared<engine::Texture2D>(1280, 720);
    auto* video = Ui("Video", canvas, {0, 0}, {float(kWidth), float(kHeight)})->AddComponent<engine::RawImage>();
    video->SetTexture(picture);
    auto keySprite = Disc(engine::Color(0.95f, 0.95f, 0.95f, 1), 64, {24, 24, 24, 24});
    auto* bar = SlicedPanel(canvas, {0, -480}, {1600, 90}, keySprite)->GetSceneObject();
    SlicedPanel(bar, {-700, 0}, {80, 80}, keySprite);
    SlicedPanel(bar, {700, 0}, {80, 80}, keySprite);
    auto& renderer = engine::SoftwareRenderer::Get();
    uint8_t shade = 0;
    auto nextPicture = [&] {
        shade = uint8_t(shade + 37);
        engine::Color32* texels = picture->Data();
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x)
                texels[size_t(y) * 1280 + size_t(x)] = engine::Color32(uint8_t(x + shade), uint8_t(y), shade, 255);
    };
    for (int i = 0; i < 4; ++i) {
        nextPicture();
        benchmark::DoNotOptimize(renderer.RenderFrame());
        benchmark::DoNotOptimize(renderer.RenderFrame());
    }
    for (auto _ : state) {
        state.PauseTiming();
        nextPicture();
        state.ResumeTiming();
        benchmark::DoNotOptimize(renderer.RenderFrame());
        benchmark::DoNotOptimize(renderer.RenderFrame());
    }
}
BENCHMARK(BM_RenderFrameVideoCanvas)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
