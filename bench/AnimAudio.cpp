// bench-deps: engine_anim engine_audio engine_core
// Per-frame cost of 200 skeletal animation states and 500 playing audio sources.
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSkeletons = 200;
constexpr int kSources = 500;

// The level is constant, two floats per sample position for the two channels. Both audio
// benchmarks share a single clip among all their sources.
engine::AudioClipPtr LoopClip()
{
    auto clip = engine::AudioClip::Create("loop", 44100, 2, 44100);
    std::vector<float> data(size_t(clip->Samples()) * 2, 0.25f);
    clip->SetData(data, 0);
    return clip;
}

// The animation states alone: update, apply and world transform, as a skeleton component does.
void BM_SkeletalStates(benchmark::State& bench)
{
    engine::Log::SetConsoleEnabled(false);
    auto data = engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero");
    std::vector<std::unique_ptr<engine::Skeleton>> skeletons;
    std::vector<std::unique_ptr<engine::AnimationState>> states;
    for (int i = 0; i < kSkeletons; ++i) {
        skeletons.push_back(std::make_unique<engine::Skeleton>(data));
        states.push_back(std::make_unique<engine::AnimationState>(data));
        // Two looping tracks per state, so every Apply has both to work through.
        states.back()->SetAnimation(0, "idle", true);
        states.back()->SetAnimation(1, "tap", true);
        // Spreads the start times from 0 to 1.99 seconds, so the skeletons are not all measured at
        // the same point of the animation.
        states.back()->Update(float(i) * 0.01f);
    }
    for (auto _ : bench) {
        for (int i = 0; i < kSkeletons; ++i) {
            // The order matters: Update moves the time on, Apply writes the pose for that time
            // into the skeleton, and the world transforms are then worked out from that pose.
            states[size_t(i)]->Update(kFrame);
            states[size_t(i)]->Apply(*skeletons[size_t(i)]);
            skeletons[size_t(i)]->UpdateWorldTransform();
        }
        // Makes the compiler treat the written poses as read, so the work is not dropped.
        benchmark::ClobberMemory();
    }
    // Counts skeletons, not frames: 10 iterations report 2,000 items.
    bench.SetItemsProcessed(bench.iterations() * kSkeletons);
}
BENCHMARK(BM_SkeletalStates);

// The mixer stepping 500 playing sources, silent (no device) or mixing into memory.
void BM_AudioSources(benchmark::State& bench)
{
    engine::Log::SetConsoleEnabled(false);
    // Set before the engine is made, so the result does not depend on an output device.
    engine::AudioSystem::SetOutputAllowed(false);
    engine::Engine engine;
    auto clip = LoopClip();
    for (int i = 0; i < kSources; ++i) {
        auto* source = engine::SceneObject::Create("speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        // Without looping the sources would run out during the measurement, as the number of steps
        // is up to the benchmark library.
        source->SetLoop(true);
        source->Play();
    }
    auto& mixer = engine::AudioSystem::Get();
    bool mixing = bench.range(0) != 0;
    // The capture runs at 48,000 Hz while the clip was made with 44,100, so the two rates differ
    // on purpose of the measurement: a 1/60 second step covers 800 output frames.
    if (mixing) mixer.StartCapture(48000, 2);
    for (auto _ : bench) {
        mixer.Step(kFrame);
        // Taken after every step, so fetching the mixed sound is part of the measured time.
        if (mixing) benchmark::DoNotOptimize(mixer.TakeCapture());
    }
    bench.SetItemsProcessed(bench.iterations() * kSources);
    bench.SetLabel(mixing ? "mixing 48 kHz stereo" : "silent");
}
// Argument 0 runs the silent case and 1 the mixing case.
BENCHMARK(BM_AudioSources)->Arg(0)->Arg(1);

// A whole frame of the engine with both: 200 world skeletons and 500 sources.
void BM_FrameWithSkeletonsAndSources(benchmark::State& bench)
{
    engine::Log::SetConsoleEnabled(false);
    engine::AudioSystem::SetOutputAllowed(false);
    engine::Engine engine;
    auto data = engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero");
    for (int i = 0; i < kSkeletons; ++i) {
        auto* hero = engine::SceneObject::Create("hero")->AddComponent<engine::SkeletonAnimation>();
        hero->SetSkeletonDataAsset(data);
        hero->SetStartingAnimation("idle");
        hero->SetStartingLoop(true);
        // Follows the asset and starting animation, and comes before the animation state is
        // fetched to add the second track.
        hero->Initialize();
        hero->GetAnimationState()->SetAnimation(1, "tap", true);
    }
    auto clip = LoopClip();
    for (int i = 0; i < kSources; ++i) {
        auto* source = engine::SceneObject::Create("speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
    }
    // No capture is started here, so this frame corresponds to the silent audio case.
    for (auto _ : bench) engine.Step(kFrame);
    // Items are whole frames here, so this rate does not compare directly with the per-skeleton
    // and per-source rates above.
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_FrameWithSkeletonsAndSources);

} // namespace

BENCHMARK_MAIN();
