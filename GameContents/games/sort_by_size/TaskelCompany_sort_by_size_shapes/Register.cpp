/*
 * Makes the game known to the engine's registry: the shared kit in its SizeShapes form and the
 * three component types go through a module for kTypePrefix, and the controller's scene operations
 * are registered by name.
 */
#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_shapes/Register.h"

#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_shapes/Draggable.h"
#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_shapes/GameController.h"

#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::TaskelCompany_sort_by_size_shapes {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CountingKit::RegisterKit(module, CountingKit::KitForm::SizeShapes);
    VELMORA_REGISTER_COMPONENTS(module, GameController, Draggable, Slot);
    // What a scene may bind to its events.
    registry.RegisterMethod<GameController>("Circle", &GameController::Circle);
    // Does more than hide: it also shuffles the squares and brings them in afterwards.
    registry.RegisterMethod<GameController>("CircleDisAppear", &GameController::CircleDisAppear);
    registry.RegisterMethod<GameController>("Squares", &GameController::Squares);
    registry.RegisterMethod<GameController>("Triangles", &GameController::Triangles);
    // Its body is empty, so calling it changes nothing.
    registry.RegisterMethod<GameController>("MakeUnDraggable", &GameController::MakeUnDraggable);
}

} // namespace GameContents::TaskelCompany_sort_by_size_shapes
