/*
 * Registers the component types of the box, hamster, hands, house and lift lessons, together with
 * the shared kit and the idle hint, in a single registry module.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/Register.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/BoxLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HamsterLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HandsLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HouseLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/LiftLesson.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

void Register(engine::Registry& registry)
{
    // The kit, the hint and the lessons all register through this one module object, so their
    // names belong to the same module.
    auto module = registry.ForModule("LantorixManagement_introduction_2fbe2833");
    LantorixKit::RegisterKit(module);
    // The idle hint is the counting kit's drag hand under the lessons' names.
    module.RegisterComponent<CountingKit::HintDragController>("HintController");
    // The string is the name the type is registered under, and it differs from the class name, so
    // renaming the C++ class must leave it as it is.
    module.RegisterComponent<CountingKit::HintDrag>("Hint");
    // A component class added to one of the lessons needs an entry in this list as well; defining
    // the class does not register it.
    VELMORA_REGISTER_COMPONENTS(module, DragTarget, DirectionsGame, DirectionHandState, BraceletItem, RingItem,
        BrushItem, NailUnit, DirectionLiftGame, GnomAnimationState, LiftAnimationState, DirectionsBoxGame,
        DirectionsBoxHandler, BoxDragTarget, BoxDraggableItem, Finish, DirectionHamsterGame, HamsterAnimationState,
        MiniGameRound, DirectionsHouseGame, HouseGameItem, HouseDraggableItem);
}

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
