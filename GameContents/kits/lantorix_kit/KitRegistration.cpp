/*
 * Ties the kit's component types to the names a module knows them by, in separate functions for
 * separate sets of toys. The same name can stand for different types: "Helper" is one class in the
 * full kit, another among the countdown hands and a third for the food hand, so the function
 * called on a module decides which behaviour that name gets.
 */
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "GameContents/kits/lantorix_kit/Bees.h"
#include "GameContents/kits/lantorix_kit/MainMixScenario.h"
#include "GameContents/kits/lantorix_kit/MixParticlesControlleer.h"
#include "GameContents/kits/lantorix_kit/Pipes.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/lantorix_kit/RigboneAnimationBehavior.h"
#include "GameContents/kits/lantorix_kit/StageSounds.h"

#include "engine/anim/StateMachineBehaviour.h"

namespace GameContents::LantorixKit {

void RegisterKit(engine::Registry::Module& module)
{
    VELMORA_REGISTER_COMPONENTS(module, MainMixScenario, MainMixTypeScenario, MixType1Helper, MixType2Helper, Helper7,
        Helper9, HelperPlanets, HelperPointerw, HelperPointerq, HelperPointer, Intro9Helper, LiftGameHelper,
        DirectionsGameHelper, LetterGameHelper, ClockHelper, Helper, EndlessHelper, HelperController, HelperPointers,
        TapType2Helper, PipeHelpers);
    module.RegisterComponent<StageSounds>("SoundsManager");
    VELMORA_REGISTER_COMPONENTS(module, MixParticlesControlleer, FlowerSpawner, FlowerController, BeeController, Pipe,
        PipeParent, PipeGameScenario);
    // This call isn't made on the module, so its prefix is joined to the name by hand.
    engine::StateMachineBehaviour::Register<RigboneAnimationBehavior>(module.Prefix() + ".RigboneAnimationBehavior");
}

void RegisterCountdownHands(engine::Registry::Module& module)
{
    module.RegisterComponent<CountdownHelper>("Helper");
    VELMORA_REGISTER_COMPONENTS(module, HelperTap6, RainHelper);
}

void RegisterBeeToys(engine::Registry::Module& module)
{
    // Takes the name of its base class; flowers still reach it through their FlowerSpawner Ref,
    // and the virtual CatchStep makes a catch count without a bar step.
    module.RegisterComponent<EndlessFlowerSpawner>("FlowerSpawner");
    VELMORA_REGISTER_COMPONENTS(module, FlowerController, BeeController);
    module.RegisterComponent<BeeEndlessHelper>("EndlessHelper");
}

void RegisterFoodHand(engine::Registry::Module& module) { module.RegisterComponent<FoodHelper>("Helper"); }

} // namespace GameContents::LantorixKit
