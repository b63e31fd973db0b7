/*
 * Builds the spoken parts of a lesson as coroutines. Voices go through PlayVoice, and a step
 * learns that a voice, flip or move has ended from a shared flag that the callback sets and the
 * step polls once per frame. IntroToCorner runs IntroVoices first, and GoodbyeInCenter strings
 * together FlipAndSay steps. The greeting waits by clip length, while the closing lines wait for
 * the end callbacks. A missing presenter or voice player counts as done at once, so a lesson
 * without them still moves on.
 */
#include "GameContents/kits/introduction_kit/core/LessonSteps.h"

#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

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
    // This runs before PlayVoice returns, so a caller must have its flag ready beforehand. In Say
    // the flag is already false when the loop first tests it, and the step ends without waiting a
    // frame.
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
    // The flags read opposite ways: flipped turns true at its end, playing turns false. With a 0.5
    // s flip and a 2 s voice the step lasts about 2 s; with the times swapped it is still about 2
    // s.
    auto flipped = NewFlag();
    auto playing = NewFlag(true);
    if (character)
        character->Flip(
            [character, flipped] {
                // The presenter is tested again because the flip may end well after this call. The
                // flag is set either way, or the loop below would not end.
                if (character) character->Talk(0);
                *flipped = true;
            },
            emotion, false);
    else *flipped = true;
    PlayVoice(clip, true, Set(playing, false));
    while (*playing || !*flipped) co_await engine::NextFrame{};
}

engine::Routine IntroVoices(engine::Ref<Character> character, engine::AudioClipPtr first, engine::AudioClipPtr second,
                            engine::AudioClipPtr third, Emotion secondEmotion, Emotion thirdEmotion)
{
    // With clips of 2, 3 and 1.5 s the greeting takes about 0.3 + 2 + 3 + 1.5 = 6.8 s, more if the
    // second flip outlasts its voice.
    co_await engine::WaitForSeconds{0.3f};
    auto talk = [character] {
        if (character) character->Talk(0);
    };
    auto flip = [character](Emotion e, bool firstFlip, std::function<void()> done) {
        // Without a presenter the callback still runs, which clears busy for the second voice.
        if (character) character->Flip(std::move(done), e, firstFlip);
        else if (done) done();
    };
    if (!first) engine::Log::Error("Introduction lesson: no first intro voice");
    flip(Emotion::Idle, true, talk);
    PlayVoice(first, true);
    co_await engine::WaitForSeconds{LengthOf(first)};
    // Covers the second flip, whose end calls Talk: going on too early would let that Talk come
    // after the SetIdle below. Without a second voice it stays false and the loop is passed at
    // once.
    auto busy = NewFlag();
    if (second) {
        *busy = true;
        flip(secondEmotion, false, [talk, busy] {
            talk();
            *busy = false;
        });
        PlayVoice(second, true);
        co_await engine::WaitForSeconds{LengthOf(second)};
    }
    while (*busy) co_await engine::NextFrame{};
    if (character) character->SetIdle();
    if (third) {
        flip(thirdEmotion, false, talk);
        PlayVoice(third, true);
        co_await engine::WaitForSeconds{LengthOf(third)};
    }
    if (character) character->SetIdle();
}

engine::Routine IntroToCorner(engine::Ref<Character> character, engine::AudioClipPtr first, engine::AudioClipPtr second,
                              engine::AudioClipPtr third, Emotion secondEmotion, Emotion thirdEmotion, CornerMove move)
{
    co_await IntroVoices(character, first, second, third, secondEmotion, thirdEmotion);
    // A flip still running ends in the corner move's own flip.
    auto busy = NewFlag(true);
    if (auto* c = character.Get()) {
        // Both ways to the corner get the same callback, and it is the one thing that ends the
        // wait below while a presenter exists.
        if (move == CornerMove::Move) c->MoveToCorner(Set(busy, false));
        else c->HideFromCenterToCorner(Set(busy, false));
    } else {
        *busy = false;
    }
    while (*busy) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{0.3f};
}

engine::Routine GoodbyeInCenter(engine::Ref<Character> character, std::shared_ptr<const LessonTemplate::SoundsSpec> sounds,
                                Emotion firstEmotion, Emotion secondEmotion, Emotion thirdEmotion)
{
    engine::AudioClipPtr first, second, third;
    if (sounds) {
        first = sounds->finishClip1;
        second = sounds->finishClip2;
        third = sounds->finishClip3;
    }
    auto busy = NewFlag(true);
    if (character) character->MoveToCenter(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    // Each closing voice with its flip; both must have ended before the next.
    co_await FlipAndSay(character, first, firstEmotion);
    if (second) {
        co_await FlipAndSay(character, second, secondEmotion);
        // FlipAndSay returns after the flip's callback has run, so its Talk cannot undo this idle.
        if (character) character->SetIdle();
    }
    if (third) {
        co_await FlipAndSay(character, third, thirdEmotion);
        if (character) character->SetIdle();
    }
}

void SetShowHintButtonAfterMegaphone(bool show)
{
    // The choice is stored on the voice player, so a call made while there is none is dropped and
    // has to be repeated later.
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = show;
}

} // namespace GameContents::IntroductionKit::Steps
