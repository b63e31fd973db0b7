/*
 * Runs a lesson as a chain of routines across two objects. The master builds the teacher's step
 * lists; its last introduction step starts the scene, which reads one entry per step from parallel
 * lists and then calls the master back for the closing. Each hand-over waits for a fade to end, or
 * goes ahead at once when there is no skeleton to fade. Steps are timed by waits and by whether
 * the voice source is still playing, while their sounds run in routines of their own. Two
 * independent helpers fade or animate other objects.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_0134e3c3/ScriptedLesson.h"

#include "GameContents/kits/presented_lesson_kit/RigTracks.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_introduction_0134e3c3 {

using PresentedLessonKit::TeacherStep;

// ---- the master

void IntroductionScenarioEleven::Start()
{
    // The sum has to be ready before the steps are built, since IntroSteps copies it into the
    // talking step.
    CheckAllIntrosAudioLength();
    StartRoutine(StartMaster());
}

void IntroductionScenarioEleven::CheckAllIntrosAudioLength()
{
    // Adds to the stored value: 0.25 with clips of 1 and 1.5 s gives 2.75. A second call would
    // count the clips again.
    for (const auto& clip : introAudioClips)
        if (clip) allUdioLength += clip->Length();
}

std::vector<TeacherStep> IntroductionScenarioEleven::IntroSteps()
{
    // The voices start with the first flip, so clips of 2.5 s end about 0.5 s before the talking
    // step does. The nameless last step is there only for its action.
    return {
        {appearAnimationName, false, false, "", delay, {}, {}},
        {flipAnimationName, false, true, "", 0.5f, [this] { StartRoutine(PlaySoundArray(introAudioClips, {})); }, {}},
        {tasksAnimationName, true, false, emphaseSlotName, allUdioLength, {}, {}},
        {flipAnimationName, false, true, "", 0.5f, {}, {}},
        {toDisAppearAnimationName, false, false, "", 0.6f, {}, {}},
        {disAppearAnimationName, false, false, "", 1.0f, {}, {}},
        {"", false, false, "", 0, [this] { StartRoutine(StartGame()); }, {}},
    };
}

std::vector<TeacherStep> IntroductionScenarioEleven::OutroSteps()
{
    // The finish hangs on the end of the voices started at the flip, not on the last step, so
    // changing a later step's length does not move it.
    return {
        {appearAnimationName, false, false, emphaseSlotName, delay, {}, {}},
        {flipAnimationName, false, true, "", 0.5f,
         [this] { StartRoutine(PlaySoundArray(outroAudioClips, [this] { return FinishDelayed(); })); }, {}},
        {outroAnimationsName, true, false, heartSlotName, 3.0f, {}, {}},
        {flipAnimationName, false, true, "", 0.5f, {}, {}},
        {outroAnimationsName, true, false, likeSlotName, 0, {}, {}},
    };
}

engine::Routine IntroductionScenarioEleven::StartGame()
{
    auto* scenario = _newIntroductionScenario.Get();
    auto* rig = scenario ? scenario->_rigVisual.Get() : nullptr;
    // Without a scene nothing would call back for the closing, so it is begun here and the lesson
    // can still end.
    if (!scenario) {
        engine::Log::Error("IntroductionScenarioEleven: no scripted scene; the closing follows at once");
        BeginClosing();
        co_return;
    }
    engine::Ref<IntroductionScenarioEleven> self = this;
    auto begin = [self] {
        if (self) self->StartRoutine(self->StartAudiosPlay());
    };
    if (!rig) {
        begin();
        co_return;
    }
    // With needShowDelayed the fade goes to 0 but still takes its 0.5 s before the steps begin.
    engine::DOFade(rig, needShowDelayed ? 0.0f : 1.0f, 0.5f).SetLink(GetSceneObject()).OnComplete(begin);
}

engine::Routine IntroductionScenarioEleven::StartAudiosPlay()
{
    if (auto* scenario = _newIntroductionScenario.Get()) scenario->StartGame();
    co_return;
}

engine::Routine IntroductionScenarioEleven::FinishDelayed()
{
    Finish();
    co_return;
}

void IntroductionScenarioEleven::BeginClosing() { StartRoutine(FinishCotask()); }

// ---- the scripted scene

template <class T>
T NewIntroductionScenario::At(const std::vector<T>& list, int i, T fallback, const char* what)
{
    if (i >= 0 && i < int(list.size())) return list[std::size_t(i)];
    // One flag serves all the lists, so only the first shortage is logged: with `counts` 4 and
    // lists of 2, step 2 names vfxses, the first list read.
    if (!_shortListSaid) {
        _shortListSaid = true;
        engine::Log::Error(std::string("NewIntroductionScenario: ") + what + " holds " + std::to_string(list.size()) +
                           " of " + std::to_string(counts) + " steps; the missing entries are taken as none");
    }
    return fallback;
}

void NewIntroductionScenario::SetAlpha(float alpha)
{
    if (auto* rig = _rigVisual.Get()) {
        auto colour = rig->Color();
        colour.a = alpha;
        rig->SetColor(colour);
    }
}

void NewIntroductionScenario::StartGame() { StartRoutine(StartPlay()); }

engine::Routine NewIntroductionScenario::StartPlay()
{
    if (_introductionScenarioEleven && _introductionScenarioEleven->needShowDelayed) SetAlpha(0);
    auto* state = _rigVisual ? _rigVisual->GetAnimationState() : nullptr;
    // The member is the counter itself, so Step() follows the loop and rests at `counts` after it.
    for (_step = 0; _step < counts; ++_step) {
        const int i = _step;
        const auto vfx = At(vfxses, i, engine::AudioClipPtr{}, "vfxses");
        const auto voice = At(audioTracks, i, engine::AudioClipPtr{}, "audioTracks");
        const auto name = At(animNames, i, std::string{}, "animNames");
        const bool loop = At(isLoopStates, i, LoopState{}, "isLoopStates").value;
        if (vfx) StartRoutine(PlayVFX(vfx, At(trackDelays, i, 0.0f, "trackDelays")));
        if (voice) StartRoutine(PlayAudio(voice));
        // The sounds above are already started, so a nameless step can carry a voice that plays on
        // under the next one.
        if (name.empty()) continue;
        // Waited after the voice has started, so the voice leads the animation by this much.
        if (delay > 0) co_await engine::WaitForSeconds{delay};
        const int layer = At(layers, i, 0, "layers");
        if (state) {
            // Must come before SetAnimation, or the new animation would be cleared too. Other
            // tracks are kept, so a step on track 2 plays over track 0.
            if (layer == 0) state->ClearTracks();
            state->SetAnimation(layer, name, loop);
        }
        SetAlpha(1);
        if (!loop) co_await engine::WaitForSeconds{PresentedLessonKit::AnimationDuration(_rigVisual.Get(), name)};
        // Tests the source, not this step's clip, so a voice left over from a nameless step holds
        // this one too. A 1.5 s voice over a 1 s animation leaves about 0.5 s of idle.
        if (_audioSource && _audioSource->IsPlaying()) {
            if (!loop && !isDontNeedIdle && state) state->SetAnimation(0, idleAnimationName, true);
            while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
        }
        // A looping step has no end of its own; without a voice, this hold is what keeps it on
        // screen before the next step replaces it.
        if (loop && !voice && !delays.empty()) co_await engine::WaitForSeconds{At(delays, i, 0.0f, "delays")};
    }
    StartRoutine(FinishGame());
}

engine::Routine NewIntroductionScenario::PlayVFX(engine::AudioClipPtr audioClip, float wait)
{
    // No delay still waits to the next frame.
    co_await engine::WaitForSeconds{wait};
    if (_vfxAudioSource && audioClip) _vfxAudioSource->PlayOneShot(audioClip);
}

engine::Routine NewIntroductionScenario::PlayAudio(engine::AudioClipPtr audioClip)
{
    GameEventManager::TriggerShowIconMegafone();
    if (_audioSource && audioClip) _audioSource->PlayOneShot(audioClip);
    // The icon is timed by the clip's length, not by the source, so it is hidden even when there
    // was no source to play on.
    co_await engine::WaitForSeconds{engine::ClipSeconds(audioClip)};
    GameEventManager::TriggerHideIconMegafone();
}

engine::Routine NewIntroductionScenario::FinishGame()
{
    while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
    engine::Ref<IntroductionScenarioEleven> master = _introductionScenarioEleven;
    // Shared by both paths below, so the closing is asked for once, with or without a skeleton.
    // Without a master the scene still fades out, but no closing follows.
    auto closing = [master] {
        if (master) master->BeginClosing();
    };
    if (!master) engine::Log::Error("NewIntroductionScenario: no master to close the lesson");
    if (auto* rig = _rigVisual.Get()) engine::DOFade(rig, 0.0f, FadeOut).SetLink(GetSceneObject()).OnComplete(closing);
    else closing();
}

// ---- the helpers

void AwaiterScript::Start() { StartRoutine(Run()); }

engine::Routine AwaiterScript::Run()
{
    if (isHide) {
        co_await engine::WaitForSeconds{secs1};
        if (auto* rig = _rigVisual.Get()) engine::DOFade(rig, 0.0f, Fade).SetLink(GetSceneObject());
        co_return;
    }
    co_await engine::WaitForSeconds{secs};
    if (auto* group = _canvasGroup.Get()) engine::DOFade(group, 1.0f, Fade).SetLink(GetSceneObject());
    // Counted from the start of the fade-in, not its end: with `secs` 1 and `secs1` 2 the group
    // fades in from 1 to 1.8 s and out from 3 to 3.8 s.
    co_await engine::WaitForSeconds{secs1};
    if (auto* group = _canvasGroup.Get()) engine::DOFade(group, 0.0f, Fade).SetLink(GetSceneObject());
}

void AutomatedElmnt::StartAnimation(const std::string& animationName, bool isLoop, bool isNeedToApearSound, int soundId,
                                    int layer)
{
    PlayAnimationScenario(animationName, isLoop, isNeedToApearSound, soundId, layer);
}

void AutomatedElmnt::PlayAnimationScenario(const std::string& animationName, bool isLoop, bool isNeedToApearSound,
                                           int soundId, int layer)
{
    auto* state = rigVisual ? rigVisual->GetAnimationState() : nullptr;
    // `lastLayer` is only read here, never updated. With it at 2, tracks 0 and 2 clear everything
    // and track 1 clears nothing; an empty name still clears but sets no animation.
    if (state && (layer == 0 || layer == lastLayer)) state->ClearTracks();
    if (isNeedToApearSound && audioClip && audioSource) audioSource->PlayOneShot(audioClip);
    if (soundId != -1) {
        if (soundId >= 0 && soundId < int(animSounds.size()) && animSounds[std::size_t(soundId)]) {
            if (audioSource) audioSource->PlayOneShot(animSounds[std::size_t(soundId)]);
        } else {
            // A bad index or an empty entry costs only the sound; the animation below still plays.
            engine::Log::Error("AutomatedElmnt: no sound " + std::to_string(soundId) + "; the step is silent");
        }
    }
    if (state && !animationName.empty()) state->SetAnimation(layer, animationName, isLoop);
}

void AutomatedElmnt::DisableObject()
{
    // Only the group's alpha is changed; the object itself is not deactivated here.
    if (auto* group = canvasGroup.Get()) engine::DOFade(group, 0.0f, 1.0f).SetLink(GetSceneObject());
}

} // namespace GameContents::LantorixManagement_introduction_0134e3c3
