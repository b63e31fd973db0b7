/*
 * Carries the wash from its first shower to the finish event. A report that a layer of work is
 * done opens the next stage through BeginStage with that stage's coroutine, while AllBrushed locks
 * and clears the hint itself before it starts the closing routine. The closing routine runs the
 * voice and the finish animation side by side and triggers the finish after both flags are set.
 */
#include "GameContents/games/washing/QuillorCompany_washing_04cda372/WashedObject.h"

#include "GameContents/kits/washing_kit/core/WashingSound.h"
#include "GameContents/kits/washing_kit/instruments/Brush.h"
#include "GameContents/kits/washing_kit/instruments/HairDryer.h"
#include "GameContents/kits/washing_kit/instruments/Shower.h"
#include "GameContents/kits/washing_kit/layers/DirtsManager.h"
#include "GameContents/kits/washing_kit/zones/AffectManagerBase.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

#include <memory>
#include <utility>

namespace GameContents::QuillorCompany_washing_04cda372 {

using namespace WashingKit;
using LessonTemplate::HintsManager;
using LessonTemplate::SoundsGen;
using LessonTemplate::VoiceOver;

// ---- stage reports: each locks the repeat, puts the hint away and opens the next stage

void WashedObject::AllDirtCleaned()
{
    BeginStage(SoapStageCrtn(int(CurrentInstrument::Soap), false, true));
}

void WashedObject::AllFoamAppeared()
{
    // The shower comes back for the rinse, so the hint index is 0 again, as in the first stage.
    BeginStage(RinseStageCrtn(int(CurrentInstrument::Shower), RinseColliders::BeforeSoapFinish));
}

void WashedObject::AllBrushed()
{
    // A task voice may still be running when the last stroke lands; it is cut before the closing
    // sounds start.
    if (auto* voice = VoiceOver::Inst()) voice->InterruptSoundHard(true, true);
    LockStage();
    PutHintAway("all brused");
    StartRoutine(AllBrushedCrtn());
}

// ---- stages

engine::Routine WashedObject::FirstStageCrtn()
{
    engine::Ref<WashedObject> self = this;
    SetInstrument(CurrentInstrument::Shower);
    // Index 0 is CurrentInstrument::Shower, so the hand matches the instrument set above.
    ChangeHintObject(0);
    co_await IntroCrtn();
    auto showerIn = [self] {
        if (!self) return;
        if (auto* hints = HintsManager::Inst()) hints->SetShowAllowedIfReady(true);
        if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = true;
        // The hint timer starts after the task voice, and just if no tool is in use at that
        // moment.
        self->PlayTaskVoice(TaskClip(0), [self] {
            if (self && !self->InstrumentInUse) HintTimer::Unpause();
        });
    };
    // Without a shower the callback runs at once, so hints and the task voice still come.
    if (_shower) _shower->Activate(showerIn);
    else showerIn();
}

engine::Routine WashedObject::LastToolStageCrtn(Callback finishCallback)
{
    // Instrument and hint hand change together in one callback, which the base routine receives
    // along with both hint targets.
    Callback settle = [this] {
        SetInstrument(CurrentInstrument::Brush);
        ChangeHintObject(int(CurrentInstrument::Brush));
    };
    return LastToolVoiceStageCrtn(HintTarget::HairDryer, HintTarget::Brush, int(CurrentInstrument::Brush), settle,
                                  std::move(finishCallback));
}

engine::Routine WashedObject::AllBrushedCrtn()
{
    co_await LastToolOutCrtn(HintTarget::Brush);

    WashingSound::PlayEffect(WashingSound::GenClip(&SoundsGen::StarsAppear));
    if (_shinePs) {
        _shinePs->GetSceneObject()->SetActive(true);
        _shinePs->Play();
    }
    engine::Ref<WashedObject> self = this;
    auto* state = _myRigVisual ? _myRigVisual->GetAnimationState() : nullptr;
    auto entry = state ? state->SetAnimation(0, _finishAN, false) : nullptr;
    if (entry) {
        // The flag lets one completion count, so a repeated event cannot start a second stop
        // routine.
        entry->OnComplete().Add([self](engine::TrackEntry*) {
            if (!self || self->_finishAnimationPlayed) return;
            self->_finishAnimationPlayed = true;
            // The reference is a parameter, not a capture: parameters are copied into the
            // coroutine's frame, while captures would go with the temporary lambda at the first
            // wait.
            self->StartRoutine([](engine::Ref<WashedObject> me) -> engine::Routine {
                co_await engine::WaitForSeconds{0.3f};
                if (me && me->_shinePs) me->_shinePs->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
            }(self));
        });
    } else {
        // Without the finish animation the game still has to end: it counts as played.
        engine::Log::Error("WashedObject: no finish animation \"" + _finishAN + "\"; it counts as played");
        _finishAnimationPlayed = true;
    }
    auto* spec = WashingSound::Spec();
    if (spec && spec->animalSound) WashingSound::PlayEffect(spec->animalSound);
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    auto finishVoiceDone = NewFlag();
    // Both endings are polled once a frame. With a 1.0 s voice and a 0.3 s animation the finish
    // comes after about 1.0 s; with 0.2 s and 1.2 s the animation decides.
    PlayVoice(spec ? spec->finishClip : nullptr, Raise(finishVoiceDone));
    while (!*finishVoiceDone || !_finishAnimationPlayed) co_await engine::NextFrame{};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::QuillorCompany_washing_04cda372
