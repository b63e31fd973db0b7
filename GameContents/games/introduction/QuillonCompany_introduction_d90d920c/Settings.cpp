/*
 * Looks up the module's settings and runs the routines that both lessons share. Each wait raises a
 * flag, starts a movement or a voice with a callback that lowers it, and yields frame by frame
 * until it is down. Where there is no character to move or no voice player, the flag is lowered at
 * once, so the lesson still goes on. Closing chains Talk for its voices and sends the finish event
 * last.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_d90d920c/Settings.h"

#include "GameContents/kits/introduction_kit/core/LessonSteps.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

namespace GameContents::QuillonCompany_introduction_d90d920c {

using IntroductionKit::Emotion;
using namespace IntroductionKit::Steps;

const ObjectSettings& Settings::ObjectOf()
{
    // Static because the caller gets a reference, which must stay valid after this call returns.
    static const ObjectSettings none;
    auto* s = Inst();
    return s && s->Object ? *s->Object : none;
}

const SpaceBoxSettings& Settings::SpaceBoxOf()
{
    static const SpaceBoxSettings none;
    auto* s = Inst();
    return s && s->SpaceBox ? *s->SpaceBox : none;
}

engine::Routine FirstFlip(engine::Ref<IntroductionKit::Character> character)
{
    // Raised before the flip starts, so a callback that comes at once still ends the wait.
    auto busy = NewFlag(true);
    if (character) character->Flip(Set(busy, false), Emotion::Hearts, true);
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
}

engine::Routine Talk(engine::Ref<IntroductionKit::Character> character, engine::AudioClipPtr clip, bool keepMegaphone)
{
    if (character) character->Talk(0);
    auto playing = NewFlag(true);
    if (auto* voice = LessonTemplate::VoiceOver::Inst()) {
        voice->PlayInterruptableSound(clip, true, false, keepMegaphone, Set(playing, false));
    } else {
        engine::Log::Error("Boxes lesson: no voice player; a voice ends at once");
        *playing = false;
    }
    while (*playing) co_await engine::NextFrame{};
}

engine::Routine Closing(engine::Ref<IntroductionKit::Character> character,
                        std::shared_ptr<LessonTemplate::SoundsSpec> sounds)
{
    auto busy = NewFlag(true);
    if (character) character->MoveToCenter(Set(busy, false));
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    const auto clip1 = sounds ? sounds->finishClip1 : nullptr;
    const auto clip2 = sounds ? sounds->finishClip2 : nullptr;
    const auto clip3 = sounds ? sounds->finishClip3 : nullptr;
    // The first voice goes to Talk even when its clip is null, while the other two are skipped
    // then. With clips 1 and 3 only, the megaphone is not kept after the first.
    co_await Talk(character, clip1, clip2 != nullptr);
    if (clip2) co_await Talk(character, clip2, clip3 != nullptr);
    if (clip3) co_await Talk(character, clip3);
    *busy = true;
    if (character) character->Flip(Set(busy, false), Emotion::Hearts, false);
    else *busy = false;
    while (*busy) co_await engine::NextFrame{};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::QuillonCompany_introduction_d90d920c
