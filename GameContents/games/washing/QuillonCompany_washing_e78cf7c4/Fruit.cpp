/*
 * Takes one fruit through its wash: a press sends it along a curve into the sink, holding it there
 * fades its dirt, and a jump then drops it at GameMain's drop place. The hold area is off until
 * the fruit arrives and off again once it is clean, so washing cannot start in flight. GameMain is
 * told of each milestone, while the washing sound and the hint timer follow the starts and pauses
 * of the hold.
 */
#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/Fruit.h"

#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/GameMain.h"
#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/WaitableSoundType.h"

#include "GameContents/kits/washing_kit/core/WashingSound.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/sound/WaitableSoundHelper.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::QuillonCompany_washing_e78cf7c4 {

namespace {
LessonTemplate::WaitableSoundHelper* Waitable() { return LessonTemplate::WaitableSoundHelper::Inst(); }
LessonTemplate::HintsManager* Hints() { return LessonTemplate::HintsManager::Inst(); }
void ResetHintTimerAndPause()
{
    if (auto* hints = Hints()) hints->ResetHintTimerAndPause();
}
void HideHint()
{
    if (auto* hints = Hints()) hints->HideHintBeingShown();
}
} // namespace

void Fruit::Start()
{
    if (auto* area = LongAffector.Get()) {
        area->OnAffectInitialized.Add(this, &Fruit::OnAffectInitialized);
        area->OnAffectPaused.Add(this, &Fruit::OnAffectPaused);
        area->OnAffectUnpaused.Add(this, &Fruit::OnAffectUnpaused);
        area->OnAffectStepReached.Add(this, &Fruit::OnAffectStepReached);
        // Stays off until the flight has ended; MoveByCurve turns it on.
        area->SetInteractable(false);
        _subscribed = true;
    } else {
        engine::Log::Error("Fruit \"" + GetSceneObject()->Name() + "\": no hold area; it cannot be washed");
    }
    if (auto* settings = Settings::Inst()) Se = settings->Fruit;
    // MoveByCurve and Drop use Se without a check, so it must not be null after Start.
    if (!Se) {
        engine::Log::Error("Fruit \"" + GetSceneObject()->Name() + "\": no fruit settings; the defaults move it");
        Se = std::make_shared<FruitSettings>();
    }
    // The scale to return to after the sink. Only x is read, so the fruit is taken to be scaled
    // evenly.
    _baseScale = GetTransform()->LocalScale().x;
}

void Fruit::OnDestroy()
{
    // Nothing was subscribed if Start found no hold area or never ran.
    if (!_subscribed) return;
    if (auto* area = LongAffector.Get()) {
        area->OnAffectInitialized.Remove(this, &Fruit::OnAffectInitialized);
        area->OnAffectPaused.Remove(this, &Fruit::OnAffectPaused);
        area->OnAffectUnpaused.Remove(this, &Fruit::OnAffectUnpaused);
        area->OnAffectStepReached.Remove(this, &Fruit::OnAffectStepReached);
    }
}

void Fruit::OnPointerDown(engine::PointerEventData&)
{
    // A second press is ignored, since it would start another flight and report the fruit to
    // GameMain again.
    if (!_interactable || _movedToSink) return;
    _movedToSink = true;
    if (auto* main = GameMain::Inst()) main->FruitIsSettingInSink(this);
    MoveByCurve();
}

void Fruit::MoveByCurve()
{
    std::vector<engine::Vector3> points;
    for (const auto& point : pathTransList)
        if (point) points.push_back(point->Position());
    auto* transform = GetTransform();
    const float time = Se->InitialGoTime();
    engine::Ref<engine::Transform> shadow = _shadowImg ? _shadowImg->GetTransform() : nullptr;
    if (shadow) {
        // Moved out from under the fruit, keeping its place on screen, so that it does not rise
        // and shrink with it. As the first sibling it is drawn behind the others.
        shadow->SetParent(transform->Parent(), true);
        shadow->SetAsFirstSibling();
        engine::DOScale(shadow.Get(), 0.0f, Se->ShadowFadeTime());
    }
    auto arrived = [this] {
        HideHint();
        if (auto* main = GameMain::Inst()) main->FruitSetInSink();
        if (auto* area = LongAffector.Get()) area->SetInteractable(true);
    };
    // Without points there is no tween to call arrived, so it is called here and the fruit can
    // still be washed.
    if (points.empty()) {
        engine::Log::Error("Fruit \"" + GetSceneObject()->Name() + "\": no flight points; it is in the sink at once");
        arrived();
        return;
    }
    engine::DOPath(transform, points, time, engine::PathType::CatmullRom, engine::PathMode::Full3D, 10)
        .SetEase(Se->IntialGoEase())
        .OnUpdate([transform, shadow] {
            if (!shadow) return;
            auto at = shadow->Position();
            // Only x follows the fruit. With the fruit at (3, 5) and the shadow at y -2, the
            // shadow goes to (3, -2) and seems to stay on the ground.
            shadow->SetPosition({transform->Position().x, at.y, at.z});
        })
        .OnComplete(arrived);
    // Runs for the same time as the flight, so the fruit reaches its sink size on arrival: a base
    // scale of 1 and a factor of 0.8 end at 0.8.
    engine::DOScale(transform, _baseScale * Se->ZoomForSinkPerc(), time).SetEase(engine::Ease::Linear);
}

void Fruit::OnAffectInitialized()
{
    const auto* gen = WashingKit::WashingSound::Gen();
    if (auto* helper = Waitable(); helper && gen)
        helper->Play(gen->FruitClean(), WaitableSoundType::WashTheFruit, true, false);
    ResetHintTimerAndPause();
}

void Fruit::OnAffectPaused()
{
    if (auto* helper = Waitable()) helper->Pause(WaitableSoundType::WashTheFruit);
    auto* main = GameMain::Inst();
    // Hints resume in a pause only after the sink's task voice has been played; until then the
    // timer stays as it is.
    if (main && main->InSinkTaskSoundPlayed)
        if (auto* hints = Hints()) hints->UnpauseHintTimer();
}

void Fruit::OnAffectUnpaused()
{
    if (auto* helper = Waitable()) helper->Unpause(WaitableSoundType::WashTheFruit);
    // A hint may have come up during the pause, so it is taken away before the timer is reset.
    HideHint();
    ResetHintTimerAndPause();
}

void Fruit::OnAffectStepReached(float, float remaining)
{
    // The part of the hold that remains serves as the dirt's opacity: with 0.25 left, the dirt
    // fades to a quarter.
    FadeDirtTillAlpha(remaining);
    if (remaining > 0) return;
    if (auto* helper = Waitable()) helper->Stop(WaitableSoundType::WashTheFruit);
    // Switched off before the fruit is reported and dropped, so that it cannot be held again on
    // its way out.
    if (auto* area = LongAffector.Get()) area->SetInteractable(false);
    if (auto* main = GameMain::Inst()) main->FruitWashed(this);
    Drop();
}

void Fruit::FadeDirtTillAlpha(float alpha)
{
    if (_myDirty) engine::DOFade(_myDirty, alpha, _dirtFadeTime).SetEase(engine::Ease::InSine);
}

void Fruit::Drop()
{
    _dropped = true;
    auto* main = GameMain::Inst();
    // Without a drop place the fruit jumps on the spot, so the jump still completes and
    // FruitDropped can still be reported.
    engine::Vector3 to = main && main->FruitDropPlace ? main->FruitDropPlace->Position() : GetTransform()->Position();
    // The jump ends after a delay and its own duration, when the fruit may be gone, so the
    // callback tests a Ref first.
    engine::Ref<Fruit> self = this;
    engine::DOJump(GetTransform(), to, Se->JumpPower(), Se->JumpNums(), Se->JumpDuration(), Se->Snapping())
        .SetDelay(Se->DropDelay())
        .OnComplete([self] {
            if (!self) return;
            if (auto* game = GameMain::Inst()) game->FruitDropped(self.Get());
        });
    // Same delay and duration as the jump, so the fruit is back at its base size as it lands: with
    // a 0.5 s delay and a 1 s jump, both end at 1.5 s.
    engine::DOScale(GetTransform(), _baseScale, Se->JumpDuration()).SetDelay(Se->DropDelay());
}

// Gives the fruit its clean and dirty pictures, each shown at its sprite's own size.
void Fruit::SetMeEd(const std::shared_ptr<engine::Sprite>& clean, const std::shared_ptr<engine::Sprite>& dirty)
{
    if (_myClean) {
        _myClean->SetSprite(clean);
        _myClean->SetNativeSize();
    }
    if (_myDirty) {
        _myDirty->SetSprite(dirty);
        _myDirty->SetNativeSize();
        auto* own = dynamic_cast<engine::RectTransform*>(GetTransform());
        auto* dirt = dynamic_cast<engine::RectTransform*>(_myDirty->GetTransform());
        // The fruit's own rectangle takes the size of the dirty picture, so this has to follow the
        // dirty image's SetNativeSize.
        if (own && dirt) own->SetSizeDelta(dirt->SizeDelta());
    }
}

} // namespace GameContents::QuillonCompany_washing_e78cf7c4
