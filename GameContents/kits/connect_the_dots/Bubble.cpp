/*
 * Takes a letter bubble through its life with tweens: hidden, grown from zero scale, moved, then
 * faded out with a pop effect. Initialize has to run first, because it caches the settings in _se;
 * while that is null each tween gets a duration of 0. Deferred callbacks hold an engine::Ref to
 * the bubble and test it before touching it.
 */
#include "GameContents/kits/connect_the_dots/Bubble.h"

#include "GameContents/kits/connect_the_dots/Settings.h"
#include "GameContents/kits/connect_the_dots/Visuals.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::ConnectTheDots {

void Bubble::Initialize()
{
    GetSceneObject()->SetActive(false);
    auto* settings = Settings::Inst();
    _se = settings ? settings->BubbleSettings() : nullptr;
    if (!_cg) _cg = GetComponent<engine::CanvasGroup>();
}

void Bubble::Appear()
{
    GetSceneObject()->SetActive(true);
    auto* t = GetTransform();
    t->SetLocalScale(engine::Vector3(0, 0, 0));
    engine::DOScale(t, 1.0f, _se ? _se->BubbleLZoomTime() : 0.0f);
}

void Bubble::MoveToPos(engine::Vector2 pos, Callback finishCallback)
{
    engine::Ref<Bubble> self = this;
    engine::DOMove(GetTransform(), engine::Vector3(pos.x, pos.y, 0), _se ? _se->BubbleMoveToPosTime() : 0.0f)
        .OnComplete([self, finishCallback] {
            if (self && finishCallback) finishCallback(self.Get());
        });
}

void Bubble::Popup(bool playSound)
{
    // A null _se also silences the pop, since the clip comes from the settings.
    if (playSound && _se) LessonTemplate::SoundManager::Play(_se->PopupSound());
    if (_cg) engine::DOFade(_cg, 0.0f, _se ? _se->BubbleFadoutTime() : 0.0f);
    const auto effect = _se ? _se->BubblePopPsPref() : nullptr;
    Visuals::SpawnEffect(effect, GetTransform()->Position());
    engine::Ref<Bubble> self = this;
    // The bubble stays active for the effect's duration, then is deactivated rather than
    // destroyed.
    engine::Tweens::DelayedCall(Visuals::EffectDuration(effect), [self] {
        if (self) self->GetSceneObject()->SetActive(false);
    }, false);
}

} // namespace GameContents::ConnectTheDots
