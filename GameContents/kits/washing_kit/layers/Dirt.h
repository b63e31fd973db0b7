#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/ui/Image.h"

#include <functional>

namespace GameContents::WashingKit {

// A dirt piece on the washed object: it falls off once the shower's water has played on it
// long enough, over any number of passes.
class Dirt : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    float _influenceTimeout = 1;
    float _fallPlaceAddRange = 0;
    float _fadeTime = 0.3f;
    engine::Ref<engine::Transform> _fallPlace;
    bool _underShowerInfluence = false;
    float _timeUnderInfluence = 0;
    bool _notInfluencable = false;
    float _fallSpeed = 5;
    std::function<void()> FallCompleted;

    template <class V>
    void Fields(V& v)
    {
        v("_influenceTimeout", _influenceTimeout)("_fallPlaceAddRange", _fallPlaceAddRange)("_fadeTime", _fadeTime)(
            "_fallPlace", _fallPlace)("_fallSpeed", _fallSpeed);
    }

    void SetDirtFallPlace(engine::Transform* place) { _fallPlace = place; }
    void FixColliderEd();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Update() override;

private:
    void Fall();
};

} // namespace GameContents::WashingKit
