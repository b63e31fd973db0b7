/*
 * Moves the bar, plays the task voices and sends flyers home for the catching scenes, through free
 * functions that keep no state between calls. Tweens report their end through callbacks, and the
 * bar step and the flight home first check a Ref, since their object may be destroyed on the way.
 * The voice routines switch the repeat button and megaphone through GameEventManager around a
 * wait.
 */
#include "GameContents/kits/lantorix_kit/CatchingScene.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <utility>

namespace GameContents::LantorixKit::CatchingScene {

void MoveBar(engine::Slider* slider, engine::Transform* place, std::function<void()> arrived)
{
    if (!slider || !place) {
        // A missing place counts as arrived too, so TapBar still starts its spawning.
        if (arrived) arrived();
        return;
    }
    auto move = engine::DOMove(slider->GetTransform(), place->Position(), 1.0f).SetEase(engine::Ease::OutBack);
    if (arrived) move.OnComplete(std::move(arrived));
}

void StepBar(const engine::Ref<engine::Slider>& slider, float step, float duration, std::function<void(bool full)> done)
{
    auto* s = slider.Get();
    if (!s) return;
    engine::Ref<engine::Slider> held = slider;
    engine::DOValue(slider, s->Value() + step, duration).OnComplete([held, done] {
        auto* bar = held.Get();
        // From 0, nineteen finished steps of 0.051 make 0.969 and the twentieth 1.02, which is
        // full.
        if (bar && done) done(bar->Value() >= 1.0f);
    });
}

engine::Routine RepeatVoice(engine::Ref<engine::AudioSource> source, engine::AudioClipPtr clip)
{
    if (auto* s = source.Get(); s && clip) s->PlayOneShot(clip);
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    // Waits by clip length, not by the source as Voice does, so other sounds on it don't delay the
    // button.
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine ReplayOnPress(CountingKit::RepeatSubscription& press, engine::Ref<engine::AudioSource> source,
                              engine::AudioClipPtr clip, std::function<bool()> over)
{
    auto voice = RepeatVoice(std::move(source), std::move(clip));
    co_await std::move(voice);
    // `press` is a reference used after the wait, so its owner must outlive this routine; `over`
    // is asked only now, to count an end during the voice.
    if (!over || !over()) press.Listen(true);
}

engine::Routine PlayUntilSilent(engine::Ref<engine::AudioSource> source, engine::AudioClipPtr clip)
{
    if (auto* s = source.Get(); s && clip) s->PlayOneShot(clip);
    while (source && source->IsPlaying()) co_yield nullptr;
}

engine::Routine Voice(engine::Ref<engine::AudioSource> source, engine::AudioClipPtr clip, bool showRepeat)
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    co_await PlayUntilSilent(source, clip);
    GameEventManager::TriggerHideIconMegafone();
    if (showRepeat) GameEventManager::TriggerShowButtonRepetition();
}

void FlyHome(engine::Behaviour* flyer, engine::Transform* home, std::function<void()> arrived)
{
    if (!flyer || !home) return;
    // Has to precede the new move: it stops a FlyIn still under way, and placed later it would
    // kill the flight home as well.
    engine::DOKill(flyer->GetTransform());
    engine::Ref<engine::Behaviour> self = flyer;
    engine::DOMove(flyer->GetTransform(), home->Position(), 1.0f).OnComplete([self, arrived] {
        if (self && arrived) arrived();
    });
}

} // namespace GameContents::LantorixKit::CatchingScene
