/*
 * Declares a foam patch that trigger callbacks and Update drive, while its owner calls Initialize
 * first and learns of progress through two callbacks.
 */
#pragma once
#include "GameContents/kits/washing_kit/layers/FoamSettings.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>

namespace GameContents::WashingKit {

// A foam patch: comes up under the sponge and is rinsed away by the shower's water.
class Foam : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    engine::Ref<engine::Image> _myImage;
    // Optional: each use is guarded, and the patch works without particles.
    engine::Ref<engine::ParticleSystem> _foamPs;
    engine::Ref<engine::BoxCollider2D> _boxCollider2D;
    std::function<void()> OnAppearCompleted;
    std::function<void()> OnDisappearCompleted;
    // Initialize replaces this with the shared settings, or with defaults when there are none.
    std::shared_ptr<FoamSettings> Se;
    bool _underShowerInfluence = false;
    float _timeUnderInfluence = 0;
    // Latched when the rinse time is reached; no method of this class clears it.
    bool _notInfluencable = false;
    bool _activated = false;

    template <class V>
    void Fields(V& v)
    {
        // Just the references are listed; the settings and the run-time flags are left out.
        v("_myImage", _myImage)("_foamPs", _foamPs)("_boxCollider2D", _boxCollider2D);
    }

    void Initialize();
    void Activate();
    void Disappear();
    void SetMeEd();
    void TurnOffInitial();
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Update() override;
};

} // namespace GameContents::WashingKit
