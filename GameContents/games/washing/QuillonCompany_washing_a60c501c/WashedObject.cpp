/*
 * Runs the car wash as a chain of stages, where a report from the washing layers locks the
 * controls it must and starts the next stage's coroutine. The roller stage is written out here,
 * while soap, rinse and the last tool's stage reuse the kit's coroutines. At the end the finish
 * event comes after a fixed three seconds and, for a car with a skeleton, the finish animation;
 * the finish voice does not hold it back.
 */
#include "GameContents/games/washing/QuillonCompany_washing_a60c501c/WashedObject.h"

#include "GameContents/kits/washing_kit/core/WashingSound.h"
#include "GameContents/kits/washing_kit/instruments/BigBrush.h"
#include "GameContents/kits/washing_kit/instruments/Rag.h"
#include "GameContents/kits/washing_kit/instruments/Shower.h"
#include "GameContents/kits/washing_kit/layers/DirtsManager.h"
#include "GameContents/kits/washing_kit/layers/FoamsManager.h"
#include "GameContents/kits/washing_kit/layers/SoapManager.h"
#include "GameContents/kits/washing_kit/zones/AffectManagerBase.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "protocol/GameEventManager.h"

#include <memory>
#include <utility>

namespace GameContents::QuillonCompany_washing_a60c501c {

using namespace WashingKit;
using LessonTemplate::HintsManager;
using LessonTemplate::SoundsGen;
using LessonTemplate::VoiceOver;

// ---- stage reports

void WashedObject::AllDirtCleaned()
{
    // Just the repeat button is locked here; hint changes stay allowed, which CarChainTests
    // checks.
    RepetitionButtonLocked = true;
    ResetAndHideHint();
    StartRoutine(AllDirtCleanedCrtn());
}

void WashedObject::AllFoamAppeared()
{
    BeginStage(RinseStageCrtn(int(CurrentInstrument::Shower), false));
}

void WashedObject::AllFoamDisappeared()
{
    BeginStage(AllFoamDisappearedCrtn());
}

void WashedObject::AllBrushed()
{
    LockStage();
    if (auto* voice = VoiceOver::Inst()) voice->InterruptSoundHard(true, true);
    PutHintAway("all brushed");
    StartRoutine(AllBrushedCrtn());
}

// ---- stages

engine::Routine WashedObject::FirstStageCrtn()
{
    engine::Ref<WashedObject> self = this;
    co_await IntroCrtn();
    // The instrument, the hint and the voice are set once the shower is in, so nothing points at
    // it during the intro or its arrival.
    auto showerIn = [self] {
        if (!self) return;
        self->SetInstrument(CurrentInstrument::Shower);
        self->ChangeHintObject(0);
        if (auto* hints = HintsManager::Inst()) hints->_hintShowingAllowed = true;
        if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = true;
        self->PlayTaskVoice(TaskClip(0), [self] {
            // The hint timer starts after the voice, unless the child has already taken the
            // instrument.
            if (self && !self->InstrumentInUse) HintTimer::Unpause();
        });
    };
    // A scene without a shower goes straight to the callback, since no arrival would ever call it.
    if (_shower) _shower->Activate(showerIn);
    else showerIn();
    co_await engine::NextFrame{};
}

engine::Routine WashedObject::AllDirtCleanedCrtn()
{
    ResetAndHideHint();
    StartRoutine(SoapStageCrtn(int(CurrentInstrument::Soap), false, false));
    co_await engine::NextFrame{};
}

engine::Routine WashedObject::AllFoamDisappearedCrtn()
{
    auto showerHidden = NewFlag();
    // Taken before the voice starts and passed with its length to TaskVoiceWaitCrtn at the end.
    // With a 4 s voice, 0.5 s of hiding and the 1 s pause, 2.5 s of the voice are left by then.
    double start = engine::Time::TimeSinceStart();
    float length = PlayTaskVoice(TaskClip(4));
    SetInstrument(CurrentInstrument::Roller);
    // Index 4 is the roller's row in _hintTargets; the rag has row 3 although its stage comes
    // later.
    ChangeHintObject(4);
    // The loop below polls this flag each frame. With no shower it is set by hand, or the loop
    // would never end.
    if (_shower) _shower->Hide(Raise(showerHidden));
    else *showerHidden = true;
    while (!*showerHidden) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{1.0f};
    if (_bigBrush) _bigBrush->Activate();
    if (_affectManager) _affectManager->ActivateFirst();
    // The stage began with hint changes locked. They are freed once the roller is in, even if the
    // voice is still playing.
    LockHintManipulations = false;
    co_await TaskVoiceWaitCrtn(start, length);
}

engine::Routine WashedObject::LastToolStageCrtn(Callback finishCallback)
{
    // Unlike the animal wash, settle leaves the hint timer alone, so the hints stay paused while
    // the rag's voice plays.
    Callback settle = [this] {
        SetInstrument(CurrentInstrument::Rag);
        ChangeHintObject(3);
    };
    return LastToolVoiceStageCrtn(HintTarget::Roller, HintTarget::Rag, int(CurrentInstrument::Rag), settle,
                                  std::move(finishCallback));
}

engine::Routine WashedObject::AllBrushedCrtn()
{
    // While this flag is set a voice brings up the repeat button, so it is cleared before the
    // finish voice.
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    co_await LastToolOutCrtn(HintTarget::Rag);
    StartRoutine(EndTheGameCrtn());
}

engine::Routine WashedObject::EndTheGameCrtn()
{
    // Holds back the finish event while it is true. It starts false, and a car without a skeleton
    // leaves it so.
    auto waiting = NewFlag();
    auto* spec = WashingSound::Spec();
    engine::AudioClipPtr objectSound = spec ? spec->objectSound : nullptr;
    PlayVoice(spec ? spec->finishClip : nullptr, {});
    if (_shinePs) _shinePs->GetSceneObject()->SetActive(true);
    WashingSound::PlayEffect(WashingSound::GenClip(&SoundsGen::StarsAppear));
    if (_hasNoSkeleton) {
        SwapImages(3, {});
    } else {
        *waiting = true;
        DisableImagesActivateSkeleton([waiting] { *waiting = false; });
    }
    // A fixed wait, whatever the finish voice's length: a 6 s voice is still playing when a car
    // without a skeleton finishes.
    co_await engine::WaitForSeconds{3.0f};
    if (!_hasNoSkeleton) {
        *waiting = true;
        if (_shinePs) _shinePs->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
        auto* state = _myRigVisual ? _myRigVisual->GetAnimationState() : nullptr;
        // Played without looping, so that its completion can lower the flag.
        auto entry = state ? state->SetAnimation(0, _finishAN, false) : nullptr;
        if (entry) {
            entry->OnComplete().Add([waiting](engine::TrackEntry*) { *waiting = false; });
        } else {
            // Without an entry there is no completion to wait for, so the flag is lowered here;
            // otherwise the last loop would never end.
            engine::Log::Error("WashedObject: no finish animation \"" + _finishAN + "\"");
            *waiting = false;
        }
    }
    // Starts together with the finish animation, or on its own when there is none.
    if (objectSound) WashingSound::PlayEffect(objectSound);
    while (*waiting) co_await engine::NextFrame{};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::QuillonCompany_washing_a60c501c
