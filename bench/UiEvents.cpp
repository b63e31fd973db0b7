// bench-deps: engine_ui engine_input engine_core
// Hit testing and event delivery for a canvas of 2,000 elements, per frame.
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kColumns = 50;
constexpr int kRows = 40; // 2,000 elements: 20 panels of 100, each a button with an image

struct Scene {
    std::unique_ptr<engine::Engine> engine;
};

Scene BuildScene()
{
    engine::Log::SetConsoleEnabled(false);
    Scene s;
    s.engine = std::make_unique<engine::Engine>();
    engine::Screen::SetResolution(1000, 800);
    engine::SceneObject* es = engine::SceneObject::Create("EventSystem");
    es->AddComponent<engine::EventSystem>();
    es->AddComponent<engine::StandaloneInputModule>();
    engine::SceneObject* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    // Rows of panels, each holding a strip of small buttons.
    for (int row = 0; row < kRows; ++row) {
        auto* panel = engine::SceneObject::CreateWith<engine::RectTransform>("Row", canvas->GetTransform());
        auto* prt = static_cast<engine::RectTransform*>(panel->GetTransform());
        prt->SetAll({0, 1}, {1, 1}, {0.5f, 1}, {0, -20.0f * float(row)}, {0, 20});
        for (int col = 0; col < kColumns; ++col) {
            auto* cell = engine::SceneObject::CreateWith<engine::RectTransform>("Cell", prt);
            static_cast<engine::RectTransform*>(cell->GetTransform())
                ->SetAll({0, 0}, {0, 1}, {0, 0.5f}, {20.0f * float(col), 0}, {18, 0});
            cell->AddComponent<engine::Image>();
            if ((row + col) % 4 == 0) cell->AddComponent<engine::Button>();
        }
    }
    s.engine->Step(kFrame);
    return s;
}

// One full ray cast of every caster under a point, sorted front first.
void BM_RaycastAll(benchmark::State& bench)
{
    Scene s = BuildScene();
    engine::EventSystem* es = engine::EventSystem::Current();
    engine::PointerEventData data(es);
    std::vector<engine::RaycastResult> results;
    float x = 5;
    for (auto _ : bench) {
        data.position = {x, 400};
        es->RaycastAll(data, results);
        benchmark::DoNotOptimize(results.data());
        x = x > 990 ? 5 : x + 7;
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_RaycastAll);

// A frame of the loop while a finger drags across the buttons: input, ray casts, enter and
// exit, drag, and a press and release every 30 frames.
void BM_EventFrame(benchmark::State& bench)
{
    Scene s = BuildScene();
    int frame = 0;
    float x = 5;
    engine::InputSimulator::TouchDown(0, {x, 400});
    for (auto _ : bench) {
        if (frame % 30 == 29) {
            engine::InputSimulator::TouchUp(0);
        } else if (frame % 30 == 0 && frame > 0) {
            engine::InputSimulator::TouchDown(0, {x, 400});
        } else {
            x = x > 990 ? 5 : x + 13;
            engine::InputSimulator::TouchMove(0, {x, 400});
        }
        s.engine->Step(kFrame);
        ++frame;
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_EventFrame);

} // namespace

BENCHMARK_MAIN();
