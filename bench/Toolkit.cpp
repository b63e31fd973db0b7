// bench-deps: gamecontents_toolkit engine_physics engine_render engine_input engine_core
// The mini-game kit's hot frames: one drag step of a snapping piece whose tag comparer looks
// among 50 colliders (allocations per step are counted), and a frame of 200 blinking pieces.
#include "GameContents/kits/toolkit/animation/AnimationUtility.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

namespace {
// Counts heap allocations for the whole process and times two frames of the mini-game kit. The
// replaced operator new raises the counter, and the drag benchmark reads it just before and after
// each step to report an average. Both benchmarks build their own engine, camera and module
// context, and run some frames untimed before measuring. The counter is atomic because allocations
// can come from more than one thread.
std::atomic<long> g_allocations{0};
}

// Allocations are counted where the sanitizers do not own the allocator.
#ifndef __SANITIZE_ADDRESS__
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    ++g_allocations;
    // malloc may return null for a size of zero, which would be taken here for a failure, so at
    // least one byte is requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so it has to go back through free; change
// the two together.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

using namespace GameContents::Toolkit;

void Camera()
{
    auto* obj = engine::SceneObject::Create("Main Camera");
    obj->SetTag("MainCamera");
    obj->GetTransform()->SetPosition({0, 0, -10});
    obj->AddComponent<engine::Camera>()->SetOrthographicSize(5);
}

void BM_SnappingTagPieceDragStep(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    engine::Screen::SetResolution(1000, 1000);
    Camera();
    auto context = ModuleContext::Create();
    for (int i = 0; i < 50; ++i) {
        auto* obj = engine::SceneObject::Create("Slot");
        // Ten columns and five rows: slot 23 stands at x = -2, y = -4.5. The rows are 0.25 apart
        // and the boxes one unit high, so neighbouring rows overlap.
        obj->GetTransform()->SetPosition({-5.0f + float(i % 10), -5.0f + float(i / 10) * 0.25f, 0});
        obj->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        // Values run from 6 to 25 and then repeat, so slots 0, 20 and 40 carry the same tag.
        obj->AddComponent<TagComponent>()->tag = TagComponent::Tag(6 + i % 20);
    }
    auto* target = engine::SceneObject::Create("Target");
    // Well away from the slots, whose centres lie between -5 and 4 across and -5 and -4 up.
    target->GetTransform()->SetPosition({40, 40, 0});
    auto* piece = engine::SceneObject::Create("Piece");
    piece->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    context->Add<TransformDrag>(piece);
    context->Add<CloseMovingAnimationSetting>(piece);
    context->Add<SimpleMultiDragging>(piece);
    context->Add<TagsComparer>(piece)->tag = TagComponent::Tag::_25;
    context->Add<NoneWrongAnimationSetting>(piece);
    context->Add<NoneRightAnimationSetting>(piece);
    auto* dragger = context->Add<DraggerWithTarget>(piece);
    dragger->target = target->GetTransform();
    dragger->snapToTargetOnDrag = true;
    dragger->Init();
    dragger->Press();
    engine.Step(1.0f / 60);
    // One step is taken before counting starts, so what only the first step allocates stays out of
    // the average.
    dragger->DragStep();
    long allocations = 0;
    for (auto _ : state) {
        // Read right beside the step, so allocations made elsewhere in the loop are left out.
        const long before = g_allocations.load();
        dragger->DragStep();
        allocations += g_allocations.load() - before;
    }
#ifndef __SANITIZE_ADDRESS__
    // 300 allocations over 100 steps would show as 3.
    state.counters["allocations_per_step"] = benchmark::Counter(double(allocations) / double(state.iterations()));
#else
    (void)allocations;
#endif
}
BENCHMARK(BM_SnappingTagPieceDragStep);

void BM_FrameOf200BlinkingPieces(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    Camera();
    auto context = ModuleContext::Create();
    AnimationUtility utility(context);
    engine::CancellationTokenSource source;
    for (int i = 0; i < 200; ++i) {
        auto* obj = engine::SceneObject::Create("Piece");
        obj->GetTransform()->SetPosition({float(i % 20) * 0.5f, float(i / 20) * 0.5f, 0});
        // Staggered so that some piece starts a blink in most frames.
        context->Begin(AnimationUtility::BlinkTask(obj, 0.1f, 200 + (i % 12) * 17, source.Token()));
    }
    // One second of engine time runs first, so starting the 200 tasks is not part of the measured
    // frames.
    for (int i = 0; i < 60; ++i) engine.Step(1.0f / 60);
    for (auto _ : state) engine.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FrameOf200BlinkingPieces)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
