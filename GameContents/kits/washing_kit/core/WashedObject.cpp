/*
 * Drives the washing of one object as a chain of coroutine stages: soap, sponge, rinse, dry and a
 * last tool. A stage speaks its task, sets the current instrument and hint, moves tools and
 * pictures, and waits on shared flags that their callbacks raise; calls such as the one for all
 * foam gone start the next stage. Two locks, on the repeat button and on the hints, shut when a
 * stage begins and open separately, at the voice's end and at the tool's arrival. Missing managers
 * or tools are mostly passed over by raising the flag directly, so that the chain goes on.
 */
#include "GameContents/kits/washing_kit/core/WashedObject.h"

#include "GameContents/kits/washing_kit/core/WashingSound.h"
#include "GameContents/kits/washing_kit/instruments/BigBrush.h"
#include "GameContents/kits/washing_kit/instruments/Brush.h"
#include "GameContents/kits/washing_kit/instruments/HairDryer.h"
#include "GameContents/kits/washing_kit/instruments/Iron.h"
#include "GameContents/kits/washing_kit/instruments/Rag.h"
#include "GameContents/kits/washing_kit/instruments/Shampoo.h"
#include "GameContents/kits/washing_kit/instruments/Shower.h"
#include "GameContents/kits/washing_kit/instruments/Sponge.h"
#include "GameContents/kits/washing_kit/layers/DirtsManager.h"
#include "GameContents/kits/washing_kit/layers/FoamsManager.h"
#include "GameContents/kits/washing_kit/layers/SoapManager.h"
#include "GameContents/kits/washing_kit/layers/WetnessManager.h"
#include "GameContents/kits/washing_kit/zones/AffectManagerBase.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TargetTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::WashingKit {

using LessonTemplate::HintsManager;
using LessonTemplate::VoiceOver;

void WashedObject::Start()
{
    if (auto* voice = VoiceOver::Inst()) voice->ShowHintButtonAfterMegaphone = false;
    HintTimer::PauseOnly();
    StartChain();
    _repeat.Subscribe();
}

// The co_return makes this a coroutine that ends at once; without it the function would have no
// routine to return.
engine::Routine WashedObject::FirstStageCrtn() { co_return; }

void WashedObject::CleanUp()
{
    _repeat.Unsubscribe();
}

void WashedObject::Update()
{
    if (engine::Input::GetKeyDown(engine::KeyCode::G)) OnButtonRepetitionHandler();
}

// Replays the clip last given to PlayTaskVoice; the lock is passed along for the voice code to
// judge.
void WashedObject::OnButtonRepetitionHandler()
{
    VoiceOver::PlayRepeatVoice(RepetitionButtonLocked, _currentTaskSound);
}

void WashedObject::ResetAndHideHint()
{
    if (auto* hints = HintsManager::Inst()) hints->HideHintBeingShown(nullptr);
    HintTimer::ResetAndPause();
}

// The two locks are opened in different places: the button's when the task voice ends, in
// PlayTaskVoice, and the hints' by the callback from Unlock.
void WashedObject::LockStage()
{
    RepetitionButtonLocked = true;
    LockHintManipulations = true;
}

// Locks and clears the hint before the routine is started, so that nothing the stage opens is shut
// again behind it.
void WashedObject::BeginStage(engine::Routine stage)
{
    LockStage();
    ResetAndHideHint();
    StartRoutine(std::move(stage));
}

engine::Routine WashedObject::IntroCrtn()
{
    auto introDone = NewFlag();
    // The rig stays hidden behind the still pictures until the dry stage swaps it in.
    if (_myRigVisual) _myRigVisual->SetEnabled(false);
    if (_dirtsManager) _dirtsManager->InitializeDirts();
    PlayVoice(WashingSound::Spec() ? WashingSound::Spec()->intro : nullptr, Raise(introDone));
    while (!*introDone) co_await engine::NextFrame{};
}

void WashedObject::PutHintAway(const std::string& logLine)
{
    HintTimer::ResetAndPause();
    engine::Log::Info(logLine);
    ResetAndHideHint();
}

// Valid indexes run from 0 to the list's size less one. The dry stage passes its instrument index
// here, which is -1 when no hair dryer is listed, and so ends in the error branch.
void WashedObject::ChangeHintObject(int index)
{
    auto* hints = HintsManager::Inst();
    if (!hints) return;
    if (index < 0 || index >= int(hints->_hintObjects.size())) {
        // Without that hand the stage plays on with no hint.
        engine::Log::Error("WashedObject: no hint object " + std::to_string(index));
        hints->InterruptAllHintObjects();
        return;
    }
    hints->ChangeHintObject(index);
}

// A request made while the task is still being spoken or the hints are locked is dropped, not kept
// for later.
void WashedObject::AskHintTimerUnpause()
{
    if (TaskSoundPlayed && !LockHintManipulations) HintTimer::Unpause();
}

void WashedObject::AskHintTimerReset()
{
    if (TaskSoundPlayed && !LockHintManipulations) HintTimer::Reset();
}

void WashedObject::BodyDried(Callback finishCallback)
{
    if (_wetnessManager) _wetnessManager->FadeOutWhole(std::move(finishCallback));
    else if (finishCallback) finishCallback();
}

engine::AudioClipPtr WashedObject::TaskClip(int n)
{
    auto* spec = WashingSound::Spec();
    return spec ? spec->GetTaskSound(n) : nullptr;
}

// With no voice object the callback runs at once, within this call, so stages waiting for the end
// of speech do not hang.
void WashedObject::PlayVoice(const engine::AudioClipPtr& clip, Callback onEnd)
{
    if (auto* voice = VoiceOver::Inst()) {
        voice->PlayInterruptableSound(clip, true, false, false, std::move(onEnd));
        return;
    }
    if (onEnd) onEnd();
}

float WashedObject::PlayTaskVoice(const engine::AudioClipPtr& clip, Callback onEnd)
{
    // Must be cleared before the voice starts: without a voice object the callback below runs
    // inside PlayVoice, and clearing afterwards would wipe out its result.
    TaskSoundPlayed = false;
    _currentTaskSound = clip;
    // The voice can outlast this object, so the callback holds a reference it can test instead of
    // a bare pointer.
    engine::Ref<WashedObject> self = this;
    PlayVoice(clip, [self, onEnd] {
        if (!self) return;
        self->TaskSoundPlayed = true;
        self->RepetitionButtonLocked = false;
        if (onEnd) onEnd();
    });
    return engine::ClipSeconds(clip);
}

// Starts the hint timer after the task voice, unless an instrument is in use by then. Time is
// measured from the stage's start, not from this call: with a clip of 4 seconds and a start at 10,
// the limit passes at 16. One form waits for the voice without limit and applies the test
// afterwards; the other stops waiting once the limit has passed.
engine::Routine WashedObject::TaskVoiceWaitCrtn(double startTime, float clipLength)
{
    if (_voiceWaitForm == VoiceWaitForm::WaitThenTimeTest) {
        bool firstLook = true;
        while (!TaskSoundPlayed) {
            firstLook = false;
            co_await engine::NextFrame{};
        }
        // A voice heard ending long after its stage began leaves the timer to a tool's release.
        if (!firstLook && engine::Time::TimeSinceStart() - startTime > 1.5 * clipLength) co_return;
        if (!InstrumentInUse) HintTimer::Unpause();
        co_return;
    }
    while (true) {
        if (TaskSoundPlayed) {
            if (!InstrumentInUse) HintTimer::Unpause();
            co_return;
        }
        co_await engine::NextFrame{};
        // A voice cut short never ends: the hint timer then waits for an instrument's release.
        if (engine::Time::TimeSinceStart() - startTime > 1.5 * clipLength) co_return;
    }
}

// Only builds the callback; the lock opens when that is called, hence the double call where there
// is no tool to wait for.
WashedObject::Callback WashedObject::Unlock()
{
    engine::Ref<WashedObject> self = this;
    return [self] {
        if (self) self->LockHintManipulations = false;
    };
}

// The voice, the shower's exit and the picture swap run side by side, and the shampoo comes in
// only when both of the latter are done. With unlockWhenIn false, the hints stay locked here even
// after the shampoo has arrived.
engine::Routine WashedObject::SoapStageCrtn(int instrument, bool resetHintFirst, bool unlockWhenIn)
{
    auto showerHidden = NewFlag();
    auto swapped = NewFlag();
    double start = engine::Time::TimeSinceStart();
    if (resetHintFirst) ResetAndHideHint();
    float length = PlayTaskVoice(TaskClip(1));
    _currentInstrument = instrument;
    ChangeHintObject(1);
    if (_shower) _shower->Hide(Raise(showerHidden));
    else *showerHidden = true;
    SwapImages(1, Raise(swapped));
    while (!*showerHidden || !*swapped) co_await engine::NextFrame{};
    auto unlock = unlockWhenIn ? Unlock() : Callback{};
    // Copies the log line, so the callback does not need this object to be alive.
    auto shampooIn = [unlock, line = _soapInLogLine] {
        if (unlock) unlock();
        engine::Log::Info(line);
    };
    if (_soapManager) _soapManager->ActivateFirst(shampooIn);
    else shampooIn();
    co_await TaskVoiceWaitCrtn(start, length);
}

engine::Routine WashedObject::SpongeStageCrtn(int instrument)
{
    double start = engine::Time::TimeSinceStart();
    float length = PlayTaskVoice(TaskClip(2));
    _currentInstrument = instrument;
    ChangeHintObject(2);
    // Foam is set up before the soap removing is activated.
    if (_foamsManager) _foamsManager->InitializeFoams();
    if (_soapManager) _soapManager->ActivateSoapRemoving(Unlock());
    else Unlock()();
    co_await TaskVoiceWaitCrtn(start, length);
}

engine::Routine WashedObject::RinseStageCrtn(int instrument, bool collidersFirst)
{
    return RinseStageCrtn(instrument, collidersFirst ? RinseColliders::BeforeShower : RinseColliders::AfterShower);
}

// The foam colliders are switched on at one of three moments: before the soap is finished off,
// after that but before the shower comes, or after the shower was told to come. One enum value is
// tested three times, so at most one of the tests holds.
engine::Routine WashedObject::RinseStageCrtn(int instrument, RinseColliders colliders)
{
    auto soapOff = NewFlag();
    double start = engine::Time::TimeSinceStart();
    float length = PlayTaskVoice(TaskClip(3));
    _currentInstrument = instrument;
    ChangeHintObject(0);
    SwapImages(2, {});
    if (colliders == RinseColliders::BeforeSoapFinish && _foamsManager) _foamsManager->ActivateFoamColliders();
    if (_soapManager) co_await _soapManager->FinishSoapRemovingCrtn(Raise(soapOff));
    else *soapOff = true;
    while (!*soapOff) co_await engine::NextFrame{};
    if (colliders == RinseColliders::BeforeShower && _foamsManager) _foamsManager->ActivateFoamColliders();
    if (_shower) _shower->Activate(Unlock());
    else Unlock()();
    if (colliders == RinseColliders::AfterShower && _foamsManager) _foamsManager->ActivateFoamColliders();
    co_await TaskVoiceWaitCrtn(start, length);
}

engine::Routine WashedObject::DryStageCrtn(int instrument)
{
    auto showerHidden = NewFlag();
    engine::Ref<WashedObject> self = this;
    double start = engine::Time::TimeSinceStart();
    float length = PlayTaskVoice(TaskClip(4));
    _currentInstrument = instrument;
    // Uses the instrument's own index for the hint, where the soap, sponge and rinse stages use
    // fixed ones.
    ChangeHintObject(instrument);
    if (_shower) _shower->Hide(Raise(showerHidden));
    else *showerHidden = true;
    while (!*showerHidden) co_await engine::NextFrame{};
    // The stage does not wait for this swap. The dry zones and the hair dryer start from its
    // callback, while the routine below may already be waiting for the voice.
    DisableImagesActivateSkeleton([self] {
        if (!self) return;
        if (self->_affectManager) self->_affectManager->ActivateFirst();
        if (self->_hairDrier) self->_hairDrier->Appear(self->Unlock());
        else self->Unlock()();
    });
    co_await TaskVoiceWaitCrtn(start, length);
}

// The comma expression calls the tool and then yields true. False means the tool is absent or not
// handled here, and that the callback was not passed on, so the caller has to run it or raise the
// flag itself.
bool WashedObject::ToolIn(HintTarget tool, const Callback& done)
{
    switch (tool) {
    case HintTarget::Iron: return _iron && (_iron->Appear(done), true);
    case HintTarget::Brush: return _brush && (_brush->Appear(done), true);
    case HintTarget::Rag: return _rag && (_rag->Appear(done), true);
    default: return false;
    }
}

bool WashedObject::ToolOut(HintTarget tool, const Callback& done)
{
    switch (tool) {
    case HintTarget::HairDryer: return _hairDrier && (_hairDrier->Fade(done), true);
    case HintTarget::Roller: return _bigBrush && (_bigBrush->Deactivate(done), true);
    case HintTarget::Iron: return _iron && (_iron->Fade(done), true);
    case HintTarget::Brush: return _brush && (_brush->Fade(done), true);
    case HintTarget::Rag: return _rag && (_rag->Fade(done), true);
    default: return false;
    }
}

// The old tool is fully out before the new one is called, and the current instrument changes in
// between, so a hint asked for during the exit still refers to the old tool.
engine::Routine WashedObject::LastToolInCrtn(HintTarget from, HintTarget to, int instrument)
{
    auto fromOut = NewFlag();
    auto toIn = NewFlag();
    if (!ToolOut(from, Raise(fromOut))) *fromOut = true;
    while (!*fromOut) co_await engine::NextFrame{};
    _currentInstrument = instrument;
    // Shared by both outcomes: the tool calls it on arrival, or it is called directly when there
    // is no such tool, so the hints unlock either way.
    auto cameIn = [unlock = Unlock(), toIn] {
        unlock();
        *toIn = true;
    };
    if (!ToolIn(to, cameIn)) cameIn();
    while (!*toIn) co_await engine::NextFrame{};
}

// The finish callback runs once the new tool is in, without waiting for the voice to end; the
// settle step runs earlier, before the old tool leaves.
engine::Routine WashedObject::LastToolVoiceStageCrtn(HintTarget from, HintTarget to, int instrument, Callback settle,
                                                     Callback finishCallback)
{
    double start = engine::Time::TimeSinceStart();
    float length = PlayTaskVoice(TaskClip(5));
    if (settle) settle();
    co_await LastToolInCrtn(from, to, instrument);
    if (finishCallback) finishCallback();
    co_await TaskVoiceWaitCrtn(start, length);
}

engine::Routine WashedObject::LastToolOutCrtn(HintTarget tool)
{
    auto out = NewFlag();
    if (!ToolOut(tool, Raise(out))) *out = true;
    while (!*out) co_await engine::NextFrame{};
}

// Shampoo and sponge are reached through the soap manager, so without it they give null, as does
// any other target that is not set.
engine::SceneObject* WashedObject::TargetObject(HintTarget target) const
{
    engine::Component* c = nullptr;
    switch (target) {
    case HintTarget::Shower: c = _shower.Get(); break;
    case HintTarget::Shampoo: c = _soapManager ? _soapManager->Shampoo() : nullptr; break;
    case HintTarget::Sponge: c = _soapManager ? _soapManager->Sponge() : nullptr; break;
    case HintTarget::HairDryer: c = _hairDrier.Get(); break;
    case HintTarget::Iron: c = _iron.Get(); break;
    case HintTarget::Brush: c = _brush.Get(); break;
    case HintTarget::Rag: c = _rag.Get(); break;
    case HintTarget::Roller: c = _bigBrush.Get(); break;
    }
    return c ? c->GetSceneObject() : nullptr;
}

// An index out of range falls back to the last entry: with Shower, Shampoo and Sponge listed, both
// 7 and -1 give Sponge. An empty list gives Brush.
HintTarget WashedObject::HintTargetOf(int instrument) const
{
    if (_hintTargets.empty()) return HintTarget::Brush;
    if (instrument < 0 || std::size_t(instrument) >= _hintTargets.size()) return _hintTargets.back();
    return _hintTargets[std::size_t(instrument)];
}

// Gives the first match, so a target listed twice resolves to its earlier place. An absent one
// gives -1, which HintTargetOf then reads as the last entry.
int WashedObject::InstrumentOf(HintTarget target) const
{
    for (std::size_t i = 0; i < _hintTargets.size(); ++i)
        if (_hintTargets[i] == target) return int(i);
    return -1;
}

void WashedObject::AllSoaped() { BeginStage(SpongeStageCrtn(InstrumentOf(HintTarget::Sponge))); }

void WashedObject::AllFoamDisappeared() { BeginStage(DryStageCrtn(InstrumentOf(HintTarget::HairDryer))); }

void WashedObject::AllDried(Callback finishCallback)
{
    BeginStage(LastToolStageCrtn(std::move(finishCallback)));
    engine::Log::Info("all dried");
}

// This form adds no tool and reports completion immediately.
engine::Routine WashedObject::LastToolStageCrtn(Callback finishCallback)
{
    if (finishCallback) finishCallback();
    co_return;
}

// Start and end are the same point, a hint in place, except for the hair dryer, whose hint runs
// from the tool to the washed object. On failure the three outputs are left untouched.
bool WashedObject::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                                    engine::SceneObject*& objectOnHint)
{
    auto target = HintTargetOf(_currentInstrument);
    auto* obj = TargetObject(target);
    if (!obj) {
        engine::Log::Error("WashedObject: no hint target for instrument " + std::to_string(_currentInstrument));
        return false;
    }
    auto p = obj->GetTransform()->Position();
    startPos = {p.x, p.y};
    endPos = startPos;
    if (target == HintTarget::HairDryer) {
        auto w = GetTransform()->Position();
        endPos = {w.x, w.y};
    }
    objectOnHint = obj;
    return true;
}

// Cross-fades from state picture index - 1, shown on the clone, to picture index, which is why
// index must be at least 1. With a swap time of 1 second and a share of 0.4, the new picture fades
// in from 0, the clone starts to fade out at about 0.4, and the callback comes at about 1.4.
void WashedObject::SwapImages(int index, Callback finishCallback)
{
    if (index < 1) {
        engine::Log::Error("Index of equal or lower is not supported by method. index: " + std::to_string(index));
        if (finishCallback) finishCallback();
        return;
    }
    auto sprite = [this](int i) -> std::shared_ptr<engine::Sprite> {
        if (i < int(_stateSprites.size())) return _stateSprites[size_t(i)];
        engine::Log::Error("WashedObject: no state picture " + std::to_string(i));
        return nullptr;
    };
    if (_imageVisualClone) {
        _imageVisualClone->GetSceneObject()->SetActive(true);
        if (auto s = sprite(index - 1)) _imageVisualClone->SetSprite(s);
        _imageVisualClone->SetColor(engine::Color(1, 1, 1, 1));
        _imageVisualClone->SetNativeSize();
    }
    if (!_imageVisual) {
        if (finishCallback) finishCallback();
        return;
    }
    if (auto s = sprite(index)) _imageVisual->SetSprite(s);
    _imageVisual->SetColor(engine::Color(1, 1, 1, 0));
    _imageVisual->SetNativeSize();
    // Shared by the update and complete callbacks of the fade, so that whichever comes first
    // starts the clone's fade and the other does nothing.
    auto cloneStarted = std::make_shared<bool>(false);
    engine::Ref<WashedObject> self = this;
    float swapTime = _imageSwapTime;
    float startAt = _imageSwapTime * _imageSwapPerc;
    // Elapsed time by the clock, not by the tween: a tween kept in its own callback would
    // never be freed.
    double started = engine::Time::TimeSinceStart();
    auto tween = engine::DOFade(_imageVisual, 1.0f, swapTime);
    auto startClone = [self, cloneStarted, swapTime, finishCallback] {
        if (*cloneStarted || !self) return;
        *cloneStarted = true;
        if (!self->_imageVisualClone) {
            if (finishCallback) finishCallback();
            return;
        }
        engine::DOFade(self->_imageVisualClone, 0.0f, swapTime).OnComplete([finishCallback] {
            if (finishCallback) finishCallback();
        });
    };
    tween.OnUpdate([started, startAt, startClone] {
        if (engine::Time::TimeSinceStart() - started >= startAt) startClone();
    });
    // A fade shorter than a frame may end before its first update.
    tween.OnComplete(startClone);
}

void WashedObject::DisableImagesActivateSkeleton(Callback finishCallback)
{
    if (_skeletonSwapForm == SkeletonSwapForm::CrossFade) SkeletonCrossFade(std::move(finishCallback));
    else SkeletonAtOnce(std::move(finishCallback));
}

// Uses fades of zero length for the rig and the front picture, and passes the callback through the
// latter's completion. The shadow alone fades over the normal swap time, and nothing waits for it.
void WashedObject::SkeletonAtOnce(Callback finishCallback)
{
    if (_myRigVisual) {
        _myRigVisual->SetEnabled(true);
        auto c = _myRigVisual->Color();
        c.a = 0;
        _myRigVisual->SetColor(c);
        engine::DOFade(_myRigVisual, 1.0f, 0.0f);
    }
    if (_imageVisualClone) _imageVisualClone->GetSceneObject()->SetActive(false);
    if (_imageVisual) {
        engine::Ref<engine::Image> front = _imageVisual;
        engine::DOFade(_imageVisual, 0.0f, 0.0f).OnComplete([front, finishCallback] {
            if (front) front->GetSceneObject()->SetActive(false);
            if (finishCallback) finishCallback();
        });
    } else if (finishCallback) {
        finishCallback();
    }
    if (_shadowImg) engine::DOFade(_shadowImg, 0.0f, _imageSwapTime);
}

// The rig fades in over the whole time, and after a share of it the picture fades out for as long
// as that share. With 1 second and 0.3, the picture starts to go at about 0.3 and is gone at about
// 0.6, when the callback runs, while the rig is full only at 1.
void WashedObject::SkeletonCrossFade(Callback finishCallback)
{
    if (_imageVisualClone) _imageVisualClone->GetSceneObject()->SetActive(false);
    if (_myRigVisual) {
        _myRigVisual->SetEnabled(true);
        auto c = _myRigVisual->Color();
        c.a = 0;
        _myRigVisual->SetColor(c);
    }
    auto halfWay = std::make_shared<bool>(false);
    if (_imageToSkeletonSwapTime > 0 && _myRigVisual) {
        engine::Ref<WashedObject> self = this;
        float total = _imageToSkeletonSwapTime;
        float part = _imageToSkeletonSwapTime * _imageSwapPerc;
        auto target = _myRigVisual->Color();
        target.a = 1;
        double started = engine::Time::TimeSinceStart();
        engine::DOColor(_myRigVisual, target, total).OnUpdate([started, self, halfWay, part, finishCallback] {
            // Updates go on after the half-way point, so the flag keeps the picture's fade and the
            // callback from being started again on later frames.
            if (!self || *halfWay || engine::Time::TimeSinceStart() - started <= part) return;
            *halfWay = true;
            if (self->_imageVisual) {
                engine::Ref<engine::Image> front = self->_imageVisual;
                engine::DOFade(self->_imageVisual, 0.0f, part).OnComplete([front, finishCallback] {
                    if (front) front->GetSceneObject()->SetActive(false);
                    if (finishCallback) finishCallback();
                });
            } else if (finishCallback) {
                finishCallback();
            }
            if (self->_shadowImg) engine::DOFade(self->_shadowImg, 0.0f, part);
        });
        return;
    }
    // With no swap time or no rig there is nothing to fade over, so the end state is set directly
    // and the callback runs within this call.
    if (_shadowImg) {
        auto c = _shadowImg->Color();
        c.a = 0;
        _shadowImg->SetColor(c);
    }
    if (_myRigVisual) {
        auto c = _myRigVisual->Color();
        c.a = 1;
        _myRigVisual->SetColor(c);
    }
    if (_imageVisual) _imageVisual->GetSceneObject()->SetActive(false);
    if (finishCallback) finishCallback();
}

} // namespace GameContents::WashingKit
