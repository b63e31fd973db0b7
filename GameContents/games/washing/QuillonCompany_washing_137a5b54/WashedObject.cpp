/*
 * Runs the animal wash as a chain of stages: a report such as AllDirtCleaned starts the coroutine
 * of the next stage, and the steps shared between washing games come from the kit's
 * InstrumentChain. FirstStageCrtn opens the chain with the intro and the shower. AllBrushed closes
 * it: the voice is cut, the last tool goes out, and the finish event follows the finish voice.
 */
#include "GameContents/games/washing/QuillonCompany_washing_137a5b54/WashedObject.h"

#include "GameContents/kits/washing_kit/core/WashingSound.h"
#include "GameContents/kits/washing_kit/instruments/HairDryer.h"
#include "GameContents/kits/washing_kit/instruments/Iron.h"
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
#include "protocol/GameEventManager.h"

#include <memory>
#include <utility>

namespace GameContents::QuillonCompany_washing_137a5b54 {

using namespace WashingKit;
using LessonTemplate::HintsManager;
using LessonTemplate::SoundsGen;
using LessonTemplate::VoiceOver;

// ---- stage reports

void WashedObject::AllDirtCleaned()
{
    LockStage();
    StartRoutine(SoapStageCrtn(int(CurrentInstrument::Soap), true, true));
}

void WashedObject::AllFoamAppeared()
{
    BeginStage(RinseStageCrtn(int(CurrentInstrument::Shower), true));
}

void WashedObject::AllBrushed()
{
    // Locked before the voice is cut, so that a repeat click cannot bring the task voice back
    // during the finish.
    RepetitionButtonLocked = true;
    if (auto* voice = VoiceOver::Inst()) voice->InterruptSoundHard(true, true);
    LockHintManipulations = true;
    PutHintAway("all brused");
    StartRoutine(AllBrushedCrtn());
}

// ---- stages

engine::Routine WashedObject::FirstStageCrtn()
{
    // The callbacks below run later, when the shower is in or the voice has ended, so they hold a
    // Ref that can be tested instead of a bare this.
    engine::Ref<WashedObject> self = this;
    TaskSoundPlayed = false;
    SetInstrument(CurrentInstrument::Shower);
    ChangeHintObject(0);
    co_await IntroCrtn();
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = true;
    auto showerIn = [self] {
        if (!self) return;
        self->PlayTaskVoice(TaskClip(0), [self] {
            // If the instrument is already in use when the voice ends, no hint is needed and the
            // hints stay paused.
            if (!self || self->InstrumentInUse) return;
            if (auto* hints = HintsManager::Inst()) {
                hints->_hintShowingAllowed = true;
                hints->_paused = false;
            }
        });
    };
    // Without a shower the callback is called directly, or the first task voice would never start.
    if (_shower) _shower->Activate(showerIn);
    else showerIn();
    co_await engine::NextFrame{};
}

engine::Routine WashedObject::LastToolStageCrtn(Callback finishCallback)
{
    // Unlike the stages before, the hint timer runs while this voice plays.
    Callback settle = [this] {
        HintTimer::Unpause();
        // _currentInstrument is read when settle runs, not when it is built. The chain test
        // expects the dryer's hand, index 3, to stay while Current() is already Iron.
        ChangeHintObject(_currentInstrument);
    };
    return LastToolVoiceStageCrtn(HintTarget::HairDryer, HintTarget::Iron, int(CurrentInstrument::Iron), settle,
                                  std::move(finishCallback));
}

engine::Routine WashedObject::AllBrushedCrtn()
{
    co_await LastToolOutCrtn(HintTarget::Iron);
    StartRoutine(FinishTheGameCrtn());
}

engine::Routine WashedObject::FinishTheGameCrtn()
{
    auto* spec = WashingSound::Spec();
    engine::AudioClipPtr animalSound = spec ? spec->animalSound : nullptr;
    engine::AudioClipPtr finishClip = spec ? spec->finishClip : nullptr;
    auto* state = _myRigVisual ? _myRigVisual->GetAnimationState() : nullptr;
    auto entry = state ? state->SetAnimation(0, _finishAN, false) : nullptr;
    // With a rig and a finish animation the animal is heard twice: once straight away below and
    // once when the animation completes. Without them the first sound remains.
    if (entry && animalSound)
        entry->OnComplete().Add([animalSound](engine::TrackEntry*) { WashingSound::PlayEffect(animalSound); });
    if (_shinePs) _shinePs->GetSceneObject()->SetActive(true);
    if (animalSound) WashingSound::PlayEffect(animalSound);
    WashingSound::PlayEffect(WashingSound::GenClip(&SoundsGen::StarsAppear));
    PlayVoice(finishClip, {});
    if (!finishClip) engine::Log::Error("WashedObject: no finish voice; the game ends at once");
    // The finish event waits for the length of the voice, not for the animation: a 4 s clip holds
    // it back 4 s, even if the animation is shorter or longer.
    co_await engine::WaitForSeconds{engine::ClipSeconds(finishClip)};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::QuillonCompany_washing_137a5b54
