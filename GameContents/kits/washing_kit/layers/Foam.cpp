/*
 * Takes one foam patch from invisible to grown to rinsed away. Initialize hides the image and
 * sizes the trigger, a Sponge entering that trigger starts Activate, and a ShowerCollider inside
 * it lets Update add up time until Disappear. Activate disables the collider, so the rinse relies
 * on FoamsManager enabling it again. The ends of both tweens are passed on through
 * OnAppearCompleted and OnDisappearCompleted.
 */
#include "GameContents/kits/washing_kit/layers/Foam.h"

#include "GameContents/kits/washing_kit/core/Settings.h"
#include "GameContents/kits/washing_kit/instruments/ShowerCollider.h"
#include "GameContents/kits/washing_kit/instruments/Sponge.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::WashingKit {

std::shared_ptr<engine::Sprite> FoamSettings::GetRandomSprite() const
{
    // Either sprite may be unset; Initialize then keeps the picture the image already has.
    return engine::Random::Value() > 0.5f ? _sprite1 : _sprite2;
}

void Foam::Initialize()
{
    if (auto* settings = Settings::Inst()) Se = settings->Foam;
    if (!Se) Se = std::make_shared<FoamSettings>();
    if (!_myImage) _myImage = GetSceneObject()->GetComponent<engine::Image>();
    if (!_boxCollider2D) _boxCollider2D = GetSceneObject()->GetComponent<engine::BoxCollider2D>();
    if (_myImage) {
        auto color = _myImage->Color();
        color.a = 0;
        _myImage->SetColor(color);
        if (auto sprite = Se->GetRandomSprite()) {
            _myImage->SetSprite(sprite);
            _myImage->SetNativeSize();
        }
    }
    if (_foamPs) _foamPs->GetSceneObject()->SetActive(false);
    auto* rt = dynamic_cast<engine::RectTransform*>(GetTransform());
    // The size is read from the rect, so this has to come after SetNativeSize: a 200 by 100 rect
    // with a multiplier of 0.5 gives a 100 by 50 trigger.
    if (_boxCollider2D && rt)
        _boxCollider2D->SetSize({rt->GetRect().width * Se->_colliderSizeMult, rt->GetRect().height * Se->_colliderSizeMult});
    GetSceneObject()->SetActive(true);
}

void Foam::OnTriggerEnter2D(engine::Collider2D* other)
{
    auto* obj = other->GetSceneObject();
    // The _activated test keeps a later sponge touch from restarting the growth once the collider
    // is back on.
    if (obj->GetComponent<Sponge>() && !_activated) Activate();
    if (obj->GetComponent<ShowerCollider>()) _underShowerInfluence = true;
}

void Foam::OnTriggerExit2D(engine::Collider2D* other)
{
    if (other->GetSceneObject()->GetComponent<ShowerCollider>()) _underShowerInfluence = false;
}

void Foam::Activate()
{
    if (!Se) Se = std::make_shared<FoamSettings>();
    // Off until the rinse turns every foam's trigger back on.
    if (_boxCollider2D) _boxCollider2D->SetEnabled(false);
    _activated = true;
    if (_myImage) {
        auto color = _myImage->Color();
        color.a = 1;
        _myImage->SetColor(color);
    }
    GetTransform()->SetLocalScale({0, 0, 0});
    engine::Ref<Foam> self = this;
    engine::DOScale(GetTransform(), 1.0f, Se->_appearTime).SetEase(Se->_appearEase).OnComplete([self] {
        if (self && self->OnAppearCompleted) self->OnAppearCompleted();
    });
    if (_foamPs) {
        _foamPs->GetSceneObject()->SetActive(true);
        _foamPs->Play();
    }
}

void Foam::Update()
{
    if (_notInfluencable || !_underShowerInfluence) return;
    // Leaving the water pauses this count without clearing it: with the default 0.5 s, two passes
    // of 0.3 s are enough.
    _timeUnderInfluence += engine::Time::DeltaTime();
    if (Se && _timeUnderInfluence >= Se->_showerAffectTime) {
        // Set before the fade starts, so later frames return early and Disappear is not started
        // again from here.
        _notInfluencable = true;
        Disappear();
    }
}

void Foam::Disappear()
{
    // Particles already in the air live out their time; just the emission ends.
    if (_foamPs) _foamPs->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    engine::Ref<Foam> self = this;
    auto done = [self] {
        if (self && self->OnDisappearCompleted) self->OnDisappearCompleted();
    };
    // With no image to fade, the end is reported at once, so the manager's count still moves on.
    if (!_myImage) {
        done();
        return;
    }
    engine::DOFade(_myImage, 0.0f, Se ? Se->_disappearTime : 0).SetEase(Se ? Se->_disappearEase : engine::Ease::Linear)
        .OnComplete(done);
}

void Foam::SetMeEd() { _boxCollider2D = GetSceneObject()->GetComponent<engine::BoxCollider2D>(); }

void Foam::TurnOffInitial()
{
    GetSceneObject()->SetActive(false);
    if (_foamPs) _foamPs->GetSceneObject()->SetActive(false);
}

} // namespace GameContents::WashingKit
