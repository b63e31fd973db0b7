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
    FadeGraphic(graphic, 0, 1, time, [self, finishCallback] {
        if (self) self->_usable = true;
        if (finishCallback) finishCallback();
    });
}

void Instrument::FadeByGraphic(engine::Graphic* graphic, WaitableSoundType useSound, float time,
                               std::function<void()> finishCallback, bool callbackFirst)
{
    SetInUse(false);
    _usable = false;
    WashingSound::Stop(useSound);
    engine::Ref<Instrument> self = this;
    FadeGraphicTo(graphic, 0, time, [self, finishCallback, callbackFirst] {
        if (self) self->_usable = false;
        if (callbackFirst && finishCallback) finishCallback();
        if (self) self->GetSceneObject()->SetActive(false);
        if (!callbackFirst && finishCallback) finishCallback();
    });
}

} // namespace GameContents::WashingKit
