#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"

#include <functional>

namespace GameContents::LantorixKit {

// What the catching scenes share: the bar that slides and steps, the repeat voice on its own
// source, and the flyers made at a spawn point that fly home when the scene ends.
namespace CatchingScene {

// Moves the bar to `place` in 1 s (back-out); `arrived` runs at the end (at once without a bar).
void MoveBar(engine::Slider* slider, engine::Transform* place, std::function<void()> arrived);

// Steps the bar from its current value by `step` in `duration`; `done(full)` runs at the end,
// `full` when the value has reached 1.
void StepBar(const engine::Ref<engine::Slider>& slider, float step, float duration, std::function<void(bool full)> done);

// The repeat voice: the clip once on `source`, the megaphone for its length, then the button.
engine::Routine RepeatVoice(engine::Ref<engine::AudioSource> source, engine::AudioClipPtr clip);

// The repeat voice played on a press the game has left meanwhile: `press` is taken back after it,
// unless `over` (when given) says the play has ended by then.
engine::Routine ReplayOnPress(CountingKit::RepeatSubscription& press, engine::Ref<engine::AudioSource> source,
                              engine::AudioClipPtr clip, std::function<bool()> over = {});

// The clip once on `source`, then a frame at a time until the source is silent.
engine::Routine PlayUntilSilent(engine::Ref<engine::AudioSource> source, engine::AudioClipPtr clip);

// A task voice: the button hidden and the megaphone shown while the clip sounds on `source`; then
// the megaphone hidden and, with `showRepeat`, the button shown.
engine::Routine Voice(engine::Ref<engine::AudioSource> source, engine::AudioClipPtr clip, bool showRepeat);

// Flies `flyer` to `home` in 1 s from where it is (a running flight is replaced); `arrived` runs
// at the end while the flyer still exists.
void FlyHome(engine::Behaviour* flyer, engine::Transform* home, std::function<void()> arrived);

// A copy of `blueprint` at `from`'s position, unturned, under `container`, active. It keeps that
// world place under the container, or, with `worldPositionStays` false, takes the numbers as its
// local coordinates there.
template <class T>
T* MakeAt(T* blueprint, engine::Transform* from, engine::Transform* container, bool worldPositionStays = true)
{
    auto* copy = engine::Instantiate(blueprint, nullptr);
    if (!copy) return nullptr;
    copy->GetTransform()->SetPosition(from->Position());
    copy->GetTransform()->SetRotation(engine::Quaternion::Identity());
    if (container) copy->GetTransform()->SetParent(container, worldPositionStays);
    copy->GetSceneObject()->SetActive(true);
    return copy;
}

} // namespace CatchingScene
} // namespace GameContents::LantorixKit
