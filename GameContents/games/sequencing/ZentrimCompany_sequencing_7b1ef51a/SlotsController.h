#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace GameContents::ZentrimCompany_sequencing_7b1ef51a {

class GameController;

// A slot that notices its own card: a 2D trigger of the slot's name entering it is logged, and
// a 3D box staying in it close to its middle (within 0.2 of a card's size) is pulled onto it.
// Dealt slots carry it when the slot template does.
class SlotsController : public engine::Behaviour, public engine::ITriggerHandler2D, public engine::ITriggerHandler {
public:
    engine::Ref<GameController> gameController;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay(engine::Collider* other) override;

protected:
    void Start() override;
};

} // namespace GameContents::ZentrimCompany_sequencing_7b1ef51a
