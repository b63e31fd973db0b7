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
    auto module = registry.ForModule("LantorixManagement_introduction_2fbe2833");
    LantorixKit::RegisterKit(module);
    // The idle hint is the counting kit's drag hand under the lessons' names.
    module.RegisterComponent<CountingKit::HintDragController>("HintController");
    module.RegisterComponent<CountingKit::HintDrag>("Hint");
    module.RegisterComponent<DragTarget>("DragTarget");
    module.RegisterComponent<DirectionsGame>("DirectionsGame");
    module.RegisterComponent<DirectionHandState>("DirectionHandState");
    module.RegisterComponent<BraceletItem>("BraceletItem");
    module.RegisterComponent<RingItem>("RingItem");
    module.RegisterComponent<BrushItem>("BrushItem");
    module.RegisterComponent<NailUnit>("NailUnit");
    module.RegisterComponent<DirectionLiftGame>("DirectionLiftGame");
    module.RegisterComponent<GnomAnimationState>("GnomAnimationState");
    module.RegisterComponent<LiftAnimationState>("LiftAnimationState");
    module.RegisterComponent<DirectionsBoxGame>("DirectionsBoxGame");
    module.RegisterComponent<DirectionsBoxHandler>("DirectionsBoxHandler");
    module.RegisterComponent<BoxDragTarget>("BoxDragTarget");
    module.RegisterComponent<BoxDraggableItem>("BoxDraggableItem");
    module.RegisterComponent<Finish>("Finish");
    module.RegisterComponent<DirectionHamsterGame>("DirectionHamsterGame");
    module.RegisterComponent<HamsterAnimationState>("HamsterAnimationState");
    module.RegisterComponent<MiniGameRound>("MiniGameRound");
    module.RegisterComponent<DirectionsHouseGame>("DirectionsHouseGame");
    module.RegisterComponent<HouseGameItem>("HouseGameItem");
    module.RegisterComponent<HouseDraggableItem>("HouseDraggableItem");
}

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
