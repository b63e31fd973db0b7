/*
 * Runs the steps the connect-the-dots games share: voice and hint calls, and the passage from a
 * completed picture to the next. The hint calls do nothing in a scene without a VoiceOver or
 * HintsManager. CompletionCrtn plays the sounds in turn, waits for the picture's animation, then
 * either changes pictures behind CrossBlackout or finishes the game.
 */
#include "GameContents/kits/connect_the_dots/GameFlow.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::ConnectTheDots::GameFlow {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

void Speak(const engine::AudioClipPtr& clip, std::function<void()> callback)
{
    VoiceOver::Speak(clip, true, false, std::move(callback));
}

void SetShowHintButtonAfterMegaphone(bool value)
{
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = value;
}

void HintsAfterTap()
{
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown(nullptr);
        hints->ResetHintTimerAndPause();
    }
}

void ReleaseHints()
{
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
}

void PauseHints()
{
    if (auto* hints = HintsManager::Inst()) hints->PauseHintTimer();
}

void RepeatTask(bool locked, const engine::AudioClipPtr& task)
{
    auto* voice = VoiceOver::Inst();
    if (locked || !voice || voice->RepetitionButtonDoesNothing) return;
    // Raised before the voice starts, so a second press returns above for as long as the flag
    // stays set.
    voice->RepetitionButtonDoesNothing = true;
    Speak(task);
}

void CrossBlackout(engine::Image* blackout, float oneDirection, std::function<void()> covered,
                   std::function<void()> cleared)
{
    // Without an image both callbacks still run, in the same order, so the change of picture is
    // not lost.
    if (!blackout) {
        if (covered) covered();
        if (cleared) cleared();
        return;
    }
    engine::Ref<engine::Image> image = blackout;
    image->GetSceneObject()->SetActive(true);
    auto c = image->Color();
    c.a = 0;
    image->SetColor(c);
    // Ends a fade still running on this image, which would otherwise work against the new one.
    engine::DOKill(image);
    engine::DOFade(image, 1.0f, oneDirection).OnComplete([image, oneDirection, covered, cleared] {
        if (covered) covered();
        if (!image) return;
        engine::DOFade(image, 0.0f, oneDirection).OnComplete([image, cleared] {
            if (image) image->GetSceneObject()->SetActive(false);
            if (cleared) cleared();
        });
    });
}

// `steps` is taken by value: the routine's own copy lives across the waits, which lets the wait
// below capture it by reference.
engine::Routine CompletionCrtn(Completion steps)
{
    LessonTemplate::SoundManager::Play(steps.appearClip);
    if (steps.beforeVoices) steps.beforeVoices();
    GameEventManager::TriggerHideButtonRepetition();
    if (steps.picture && steps.picture->MySound()) {
        SetShowHintButtonAfterMegaphone(false);
        const auto name = steps.picture->MySound();
        Speak(name);
        co_await engine::WaitForSeconds{name->Length()};
    }
    co_await engine::WaitUntil{[&steps] { return !steps.picture || steps.picture->EndAnimationFinished(); }};
    // `advance` changes the game's index, so it is called once and its answer used directly.
    if (steps.advance && steps.advance()) {
        // The fades outlast this routine, so the callback holds its own Ref rather than reaching
        // into `steps`.
        engine::Ref<DotPicture> previous = steps.picture;
        CrossBlackout(
            steps.blackout.Get(), steps.blackoutOneDirection,
            [previous] {
                if (previous) previous->GetSceneObject()->SetActive(false);
            },
            steps.next);
        co_return;
    }
    if (steps.finish) steps.finish();
}

} // namespace GameContents::ConnectTheDots::GameFlow
