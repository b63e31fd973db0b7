/*
 * Takes one gift from its arrival to its removal, driven by taps and animation ends. ShowDemo
 * dresses the gift and allows the first tap once the intro animation completes. Click then closes
 * the gate and DoTheInteraction picks the step by _interactionIndex; the ribbon and paper steps
 * reopen the gate from their completion callbacks, while the box step leaves it shut.
 * OpenTheBoxCrtn times sounds, voice and animation, tells GameMain that the gift is done and
 * destroys it. Callbacks hold the gift through a Ref, as it may be gone when they run.
 */
#include "GameContents/games/tap/halvorensun_tap_1b56a197/Gift.h"

#include "GameContents/games/tap/halvorensun_tap_1b56a197/GameMain.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>

namespace GameContents::halvorensun_tap_1b56a197 {

namespace {
using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

void PlayEffect(engine::AudioClipPtr (*pick)(const LessonTemplate::SoundsGen&))
{
    const auto* gen = LessonTemplate::Sounds::General();
    if (!gen) return;
    if (auto* manager = LessonTemplate::SoundManager::Inst()) manager->PlaySound(pick(*gen));
}
void UnpauseHints()
{
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
}
// Plays the animation once on track 0 and runs `done` when it completes; at once when the
// skeleton has no such animation, so that the gift never stops answering.
void PlayOnce(engine::SkeletonAnimation* skeleton, const std::string& animation, std::function<void()> done)
{
    auto* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    auto entry = state ? state->SetAnimation(0, animation, false) : nullptr;
    if (!entry) {
        engine::Log::Error("Gift: no animation \"" + animation + "\"; it counts as played");
        if (done) done();
        return;
    }
    if (!done) return;
    // The flag is shared because the callback is stored as a copyable function, and its copies
    // must agree on whether `done` has run.
    auto once = std::make_shared<bool>(false);
    // The flag goes up before `done` is called, so a completion reported again, even from inside
    // `done`, has no effect.
    entry->OnComplete().Add([done, once](engine::TrackEntry*) {
        if (*once) return;
        *once = true;
        done();
    });
}
} // namespace

void Gift::ShowDemo(int skinIndex, int toyIndex)
{
    // Logged once per call, which lets the tests count the gifts shown.
    engine::Log::Info("sd");
    engine::Log::Info(std::string("is null: ") + (_skeleton && _skeleton->SkeletonDataAsset() ? "False" : "True"));
    // The gift may come from an inactive template, so it has to be switched on before its
    // animations are started.
    GetSceneObject()->SetActive(true);
    _toyIndex = toyIndex;
    if (!_ribbonSkeletons.empty()) {
        _currentRibbonSkeleton = _ribbonSkeletons[std::size_t(engine::Random::Range(0, int(_ribbonSkeletons.size())))];
        if (_currentRibbonSkeleton) _currentRibbonSkeleton->GetSceneObject()->SetActive(true);
    } else {
        engine::Log::Error("Gift: no ribbons to tie");
    }
    // Skin names count from 1 while the index counts from 0: index 0 selects "skin_1", index 2
    // "skin_3".
    const std::string skin = "skin_" + std::to_string(skinIndex + 1);
    if (auto* skeleton = _skeleton ? _skeleton->GetSkeleton() : nullptr) {
        if (!skeleton->SetSkin(skin)) engine::Log::Error("Gift: the gift has no skin \"" + skin + "\"");
        // Resetting the slots after the skin change makes them take their pictures from the new
        // skin.
        skeleton->SetSlotsToSetupPose();
    }
    if (_currentRibbonSkeleton) PlayOnce(_currentRibbonSkeleton.Get(), _ribbonAppearAN, {});
    PlayEffect([](const LessonTemplate::SoundsGen& g) { return g.GiftFall(); });
    engine::Ref<Gift> self = this;
    PlayOnce(_skeleton.Get(), "intro", [self] {
        if (!self) return;
        self->_clickAllowed = true;
        auto* main = GameMain::Inst();
        // For the first gift the end of the spoken intro starts the hint timer, so this callback
        // leaves it alone; later gifts have no intro voice and start it here.
        if (main && main->GiftsOpenedCount() > 0) UnpauseHints();
    });
}

void Gift::Click()
{
    if (!_clickAllowed) return;
    // Must come before the interaction: when an animation is missing, PlayOnce calls back at once
    // and sets the flag to true, and clearing it afterwards would leave the gift deaf to taps.
    _clickAllowed = false;
    DoTheInteraction();
}

void Gift::DoTheInteraction()
{
    // A hint on screen is put away and the timer held while the step plays;
    // AllowClickAndRunHintTimer resumes it after the ribbon and paper steps.
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown(nullptr);
        hints->ResetHintTimerAndPause();
    }
    switch (_interactionIndex) {
    case 0: UnleashTheRibbon(); break;
    case 1: TakeOfThePaper(); break;
    case 2: StartRoutine(OpenTheBoxCrtn()); break;
    default: break;
    }
    ++_interactionIndex;
}

void Gift::AllowClickAndRunHintTimer()
{
    _clickAllowed = true;
    UnpauseHints();
}

void Gift::UnleashTheRibbon()
{
    PlayEffect([](const LessonTemplate::SoundsGen& g) { return g.RibbonTap(); });
    engine::Ref<Gift> self = this;
    // Held apart from the gift so that the callback can hide the ribbon without reaching through
    // `self`. If no ribbon was chosen, PlayOnce calls back at once and the gift moves on to its
    // paper.
    engine::Ref<engine::SkeletonAnimation> ribbon = _currentRibbonSkeleton;
    PlayOnce(ribbon.Get(), _ribbonDisappearAN, [self, ribbon] {
        if (ribbon) ribbon->GetSceneObject()->SetActive(false);
        if (self) self->AllowClickAndRunHintTimer();
    });
}

void Gift::TakeOfThePaper()
{
    PlayEffect([](const LessonTemplate::SoundsGen& g) { return g.CoverOpen(); });
    engine::Ref<Gift> self = this;
    PlayOnce(_skeleton.Get(), _openPaperAN, [self] {
        if (self) self->AllowClickAndRunHintTimer();
    });
}

engine::Routine Gift::OpenTheBoxCrtn()
{
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    if (_toyIndex >= 0 && _toyIndex < int(_toySlotPostfixList.size())) {
        // The index picks a postfix: with bear, ball, car, toy 1 becomes "toy_ball". An index
        // outside the list logs an error, and the box opens without a change of toy.
        const std::string toy = "toy_" + _toySlotPostfixList[std::size_t(_toyIndex)];
        auto* skeleton = _skeleton ? _skeleton->GetSkeleton() : nullptr;
        if (!skeleton || !skeleton->SetAttachment(_toyAtN, toy))
            engine::Log::Error("Gift: the toy \"" + toy + "\" does not fit the slot \"" + _toyAtN + "\"");
    } else {
        engine::Log::Error("Gift: no toy picture for toy " + std::to_string(_toyIndex));
    }
    // Shared with the completion callback, which could otherwise write into the frame of a routine
    // that no longer exists.
    auto boxDone = std::make_shared<bool>(false);
    PlayOnce(_skeleton.Get(), _openBoxAN, [boxDone] { *boxDone = true; });
    const auto* gen = LessonTemplate::Sounds::General();
    auto* manager = LessonTemplate::SoundManager::Inst();
    auto* voice = VoiceOver::Inst();
    const auto boxOpen = gen ? gen->BoxOpen() : nullptr;
    const float boxLength = engine::ClipSeconds(boxOpen);
    if (manager) manager->PlaySound(boxOpen);
    // The compliment falls in the middle of the box sound and the reveal at its end: a 0.4 second
    // clip puts them at 0.2 and 0.4 seconds.
    co_await engine::WaitForSeconds{boxLength / 2};
    if (voice && gen) voice->PlayInterruptableSound(gen->GetRandomEmotionOrCompliment(), true, false, false, {});
    co_await engine::WaitForSeconds{boxLength / 2};
    const auto reveal = gen ? gen->AppearanceDisappearance() : nullptr;
    if (manager) manager->PlaySound(reveal);
    // The toy speaks after 30 percent of the reveal sound, so the two overlap; a 0.2 second clip
    // means a wait of 0.06 seconds.
    co_await engine::WaitForSeconds{0.3f * engine::ClipSeconds(reveal)};
    engine::AudioClipPtr toyVoice;
    if (_toyIndex >= 0 && _toyIndex < int(_toySounds.size())) toyVoice = _toySounds[std::size_t(_toyIndex)];
    else engine::Log::Error("Gift: no voice for toy " + std::to_string(_toyIndex));
    if (voice) {
        voice->ShowHintButtonAfterMegaphone = false;
        voice->PlayInterruptableSound(toyVoice, true, false, false, {});
        // The voice's own end; a voice cut off by a later one ends the wait as well.
        while (voice->IsSoundPlaying()) co_await engine::NextFrame{};
    }
    while (!*boxDone) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{1.0f};
    // GameMain hears of the end before the object is destroyed, so it has already let go of this
    // gift when it goes away. Destroying comes last because this routine belongs to the gift.
    if (auto* main = GameMain::Inst()) main->BoxActionsFinished();
    UnpauseHints();
    engine::Object::Destroy(GetSceneObject());
}

} // namespace GameContents::halvorensun_tap_1b56a197
