#pragma once
#include "GameContents/kits/introduction_kit/character/Character.h"
#include "GameContents/kits/lesson_template/sound/SoundsSpec.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>

namespace GameContents::IntroductionKit::Steps {

// A flag that callbacks may set after their caller has gone; routines poll it once per frame.
using Flag = std::shared_ptr<bool>;
inline Flag NewFlag(bool value = false) { return std::make_shared<bool>(value); }
inline std::function<void()> Set(const Flag& flag, bool value = true)
{
    return [flag, value] { *flag = value; };
}
inline float LengthOf(const engine::AudioClipPtr& clip) { return engine::ClipSeconds(clip); }

// A voice through the voice player, never with the repeat icon; without a player it ends at once.
void PlayVoice(const engine::AudioClipPtr& clip, bool showMegaphone, std::function<void()> onEnd = {});
// A voice step: the voice with the megaphone, waited for until its end.
engine::Routine Say(engine::AudioClipPtr clip, bool showMegaphone = true);
// A closing line: the presenter flips to `emotion` and talks when the flip is done, while the
// voice plays; the step ends when both have.
engine::Routine FlipAndSay(engine::Ref<Character> character, engine::AudioClipPtr clip, Emotion emotion);
// The greeting of the presenters that say up to three intro voices: 0.3 s, the first flip with
// voice 0, then voices 1 and 2 each with its flip (to `second` and `third`), each waited for by
// its length; the presenter is left idle. A missing first voice is logged and takes no time.
engine::Routine IntroVoices(engine::Ref<Character> character, engine::AudioClipPtr first, engine::AudioClipPtr second,
                            engine::AudioClipPtr third, Emotion secondEmotion, Emotion thirdEmotion);
// How the presenter leaves the centre for its corner after the greeting.
enum class CornerMove { Move, HideFromCenter };
// The letter lessons' opening: the greeting, then the presenter to its corner (waited for) and
// 0.3 s.
engine::Routine IntroToCorner(engine::Ref<Character> character, engine::AudioClipPtr first, engine::AudioClipPtr second,
                              engine::AudioClipPtr third, Emotion secondEmotion, Emotion thirdEmotion, CornerMove move);
// The lessons' goodbye: the presenter to the centre (waited for), then the first closing voice
// of `sounds` with its flip, and the second and third, where given, each with its flip and the
// presenter idle after it. Without sounds the first flip still runs, silent.
engine::Routine GoodbyeInCenter(engine::Ref<Character> character, std::shared_ptr<const LessonTemplate::SoundsSpec> sounds,
                                Emotion firstEmotion, Emotion secondEmotion, Emotion thirdEmotion);
// Whether the voice player brings the repeat button up when its megaphone goes down.
void SetShowHintButtonAfterMegaphone(bool show);

} // namespace GameContents::IntroductionKit::Steps
