/*
 * Finds the scene's game controller once at start and uses its card size to pull a staying 3D
 * collider onto the slot, while the 2D side only logs an entering object that bears the slot's
 * name.
 */
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/SlotsController.h"

#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/GameController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace GameContents::ZentrimCompany_sequencing_7b1ef51a {

void SlotsController::Start() { gameController = engine::SceneObject::FindObjectOfType<GameController>(); }

void SlotsController::OnTriggerEnter2D(engine::Collider2D* other)
{
    const std::string& name = other->GetSceneObject()->Name();
    if (name == GetSceneObject()->Name()) engine::Log::Info(name);
}

void SlotsController::OnTriggerStay(engine::Collider* other)
{
    if (!gameController) return;
    auto* t = other->GetTransform();
    const engine::Vector3 at = t->Position(), slot = GetTransform()->Position();
    // Depth is left out of the distance, yet the snap takes over the slot's z. A card size of 3.56
    // gives a reach of 0.71.
    const float distance = engine::Vector2::Distance({at.x, at.y}, {slot.x, slot.y});
    if (distance <= 0.2f * gameController->_cardSize) t->SetPosition(slot);
}

} // namespace GameContents::ZentrimCompany_sequencing_7b1ef51a
