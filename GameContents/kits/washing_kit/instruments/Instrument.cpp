/*
 * Holds the steps the washing tools share: coming in, being pressed, being released and leaving.
 * `_usable` gates them: the end of a fade in turns it on, leaving turns it off, and Press and
 * Release do nothing without it. State that outlives one tool, such as the in-use flag, sits on
 * the washed object, and calls that need that object are skipped when there is none.
 */
#include "GameContents/kits/washing_kit/instruments/Instrument.h"

#include "GameContents/kits/washing_kit/core/WashedObject.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::WashingKit {

WashedObject* Instrument::Washed() { return WashedObject::Inst(); }

void Instrument::SetInUse(bool inUse)
{
    if (auto* washed = Washed()) washed->InstrumentInUse = inUse;
}

void Instrument::AskHintTimerUnpause()
{
    if (auto* washed = Washed()) washed->AskHintTimerUnpause();
}

void Instrument::AllowMovement(bool allow)
{
    if (_shapeMover) _shapeMover->SetAllowMovement(allow);
}

void Instrument::SetTrigger(const engine::Ref<engine::Animator>& animator, const std::string& trigger)
{
    if (animator) animator->SetTrigger(trigger);
}

void Instrument::FadeGraphic(engine::Graphic* graphic, float from, float to, float time, std::function<void()> done)
{
    if (graphic) {
        auto color = graphic->Color();
        color.a = from;
        graphic->SetColor(color);
    }
    FadeGraphicTo(graphic, to, time, std::move(done));
}

void Instrument::FadeGraphicTo(engine::Graphic* graphic, float to, float time, std::function<void()> done)
{
    // With nothing to fade, `done` runs at once, before this call returns, so callers must have
    // their state ready beforehand.
    if (!graphic) {
        if (done) done();
        return;
    }
    engine::DOFade(engine::Ref<engine::Graphic>(graphic), to, time).OnComplete([done] {
        if (done) done();
    });
}

void Instrument::AppearByGraphic(engine::Graphic* graphic, const engine::AudioClipPtr& sound, float time,
                                 std::function<void()> finishCallback)
{
    WashingSound::PlayEffect(sound);
    GetSceneObject()->SetActive(true);
    engine::Ref<Instrument> self = this;
    // A press is let in by the end of the fade, before the callback, so the callback already finds
    // the tool usable.
    FadeGraphic(graphic, 0, 1, time, [self, finishCallback] {
        if (self) self->_usable = true;
        if (finishCallback) finishCallback();
    });
}

void Instrument::FadeByGraphic(engine::Graphic* graphic, WaitableSoundType useSound, float time,
                               std::function<void()> finishCallback, bool callbackFirst)
{
    // The flag, the gate and the sound are settled before the fade starts, so a tool on its way
    // out neither counts as held nor takes a new press.
    SetInUse(false);
    _usable = false;
    WashingSound::Stop(useSound);
    engine::Ref<Instrument> self = this;
    FadeGraphicTo(graphic, 0, time, [self, finishCallback, callbackFirst] {
        // Turned off a second time because a fade in that ends during this fade out would have
        // turned it on again.
        if (self) self->_usable = false;
        // Exactly one of the two calls runs: before the object goes off with `callbackFirst`,
        // otherwise after it. Either comes even if the tool itself is gone.
        if (callbackFirst && finishCallback) finishCallback();
        if (self) self->GetSceneObject()->SetActive(false);
        if (!callbackFirst && finishCallback) finishCallback();
    });
}

void Instrument::Press(const Held& held, const engine::AudioClipPtr& clip, bool resetHint)
{
    if (!_usable) return;
    if (held.animator) held.animator->SetTrigger("use");
    AllowMovement(true);
    if (held.zone) held.zone->SetActive(true);
    WashingSound::Play(clip, held.sound, false, true);
    if (resetHint) HintTimer::ResetAndPause();
    else HintTimer::PauseOnly();
    if (held.marksUse) SetInUse(true);
}

void Instrument::Release(const Held& held, ReleaseHint hint)
{
    if (!_usable) return;
    if (held.animator) held.animator->SetTrigger("release");
    AllowMovement(false);
    if (held.zone) held.zone->SetActive(false);
    WashingSound::Pause(held.sound);
    if (hint == ReleaseHint::Ask) {
        AskHintTimerUnpause();
    } else {
        auto* washed = Washed();
        // Until the task voice has played, or with no washed object, the timer is left as it is.
        if (washed && washed->TaskSoundPlayed) HintTimer::Unpause();
    }
    if (held.marksUse) SetInUse(false);
}

using LessonTemplate::SoundsGen;

void PictureTool::Appear(std::function<void()> finishCallback)
{
    AppearByGraphic(_myImage.Get(), WashingSound::GenClip(&SoundsGen::Appearance), _fadeTime, std::move(finishCallback));
}

void PictureTool::Fade(std::function<void()> finishCallback)
{
    FadeByGraphic(_myImage.Get(), _useSound, _fadeTime, std::move(finishCallback));
}

} // namespace GameContents::WashingKit
