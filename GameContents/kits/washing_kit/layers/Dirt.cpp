/*
 * Adds up the time a piece spends under the shower's water and, once it reaches the timeout, drops
 * the piece, reports the landing and fades it out. The trigger callbacks only set a flag; Update
 * does the counting.
 */
#include "GameContents/kits/washing_kit/layers/Dirt.h"

#include "GameContents/kits/washing_kit/instruments/ShowerCollider.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace GameContents::WashingKit {

void Dirt::OnTriggerEnter2D(engine::Collider2D* other)
{
    if (other->GetSceneObject()->GetComponent<ShowerCollider>()) _underShowerInfluence = true;
}

void Dirt::OnTriggerExit2D(engine::Collider2D* other)
{
    if (other->GetSceneObject()->GetComponent<ShowerCollider>()) _underShowerInfluence = false;
}

void Dirt::Update()
{
    // Time is kept when the water moves away: with a timeout of 1, two passes of 0.5 seconds are
    // enough.
    if (_notInfluencable || !_underShowerInfluence) return;
    _timeUnderInfluence += engine::Time::DeltaTime();
    if (_timeUnderInfluence >= _influenceTimeout) {
        // Set before the fall so that Update cannot start a second one.
        _notInfluencable = true;
        Fall();
    }
}

void Dirt::Fall()
{
    auto position = GetTransform()->Position();
    // Without a fall place the piece's own height is the base; the random part is added upwards.
    float targetY = (_fallPlace ? _fallPlace->Position().y : position.y) + engine::Random::Range(0.0f, _fallPlaceAddRange);
    // Speed is distance per second: from y 4 to -1 at speed 5 takes 1 second. A speed of 0 or less
    // gives time 0 instead of a division by zero.
    float time = _fallSpeed > 0 ? std::fabs(position.y - targetY) / _fallSpeed : 0;
    engine::Ref<Dirt> self = this;
    engine::DOMoveY(GetTransform(), targetY, time).OnComplete([self] {
        if (!self) return;
        if (self->FallCompleted) self->FallCompleted();
        // The handler may have destroyed the piece, so it is tested again.
        if (!self) return;
        auto* image = self->GetSceneObject()->GetComponent<engine::Image>();
        if (!image) {
            self->GetSceneObject()->SetActive(false);
            return;
        }
        engine::DOFade(engine::Ref<engine::Image>(image), 0.0f, self->_fadeTime).OnComplete([self] {
            if (self) self->GetSceneObject()->SetActive(false);
        });
    });
}

// Fits the box collider to the piece's rect; without either one nothing changes.
void Dirt::FixColliderEd()
{
    auto* box = GetSceneObject()->GetComponent<engine::BoxCollider2D>();
    auto* rt = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (box && rt) box->SetSize({rt->GetRect().width, rt->GetRect().height});
}

} // namespace GameContents::WashingKit
