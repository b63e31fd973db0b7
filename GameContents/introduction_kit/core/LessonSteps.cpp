/*
 * Plays lesson voices as steps a routine can wait on: PlayVoice passes the clip on with an end
 * callback, and the two routines look at shared flags once a frame until the callbacks have
 * changed them.
 */
#include "GameContents/introduction_kit/core/LessonSteps.h"

#include "GameContents/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"

namespace GameContents::IntroductionKit::Steps {

using LessonTemplate::VoiceOver;

void PlayVoice(const engine::AudioClipPtr& clip, bool showMegaphone, std::function<void()> onEnd)
{
    if (auto* voice = VoiceOver::Inst()) {
        voice->PlayInterruptableSound(clip, showMegaphone, false, false, std::move(onEnd));
        return;
    }
    engine::Log::Error("Introduction lesson: no voice player; a voice ends at once");
    // Without this call a routine waiting for the voice to end would wait forever.
    if (onEnd) onEnd();
}

engine::Routine Say(engine::AudioClipPtr clip, bool showMegaphone)
{
    auto playing = NewFlag(true);
    PlayVoice(clip, showMegaphone, Set(playing, false));
    while (*playing) co_await engine::NextFrame{};
}

engine::Routine FlipAndSay(engine::Ref<Character> character, engine::AudioClipPtr clip, Emotion emotion)
{
    // The turn and the voice run side by side and either may end last, so the loop waits for both
    // flags.
    auto flipped = NewFlag();
    auto playing = NewFlag(true);
    if (character)
        character->Flip(
            [character, flipped] {
                // Checked again because the character may be gone by the time the flip ends.
                if (character) character->Talk(0);
                *flipped = true;
            },
            emotion, false);
    else *flipped = true;
    PlayVoice(clip, true, Set(playing, false));
    while (*playing || !*flipped) co_await engine::NextFrame{};
}

void SetShowHintButtonAfterMegaphone(bool show)
{
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = show;
}

} // namespace GameContents::IntroductionKit::Steps
