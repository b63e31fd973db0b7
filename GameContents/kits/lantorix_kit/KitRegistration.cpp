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
    module.RegisterComponent<MainMixScenario>("MainMixScenario");
    module.RegisterComponent<MainMixTypeScenario>("MainMixTypeScenario");
    module.RegisterComponent<MixType1Helper>("MixType1Helper");
    module.RegisterComponent<MixType2Helper>("MixType2Helper");
    module.RegisterComponent<Helper7>("Helper7");
    module.RegisterComponent<Helper9>("Helper9");
    module.RegisterComponent<HelperPlanets>("HelperPlanets");
    module.RegisterComponent<HelperPointerw>("HelperPointerw");
    module.RegisterComponent<HelperPointerq>("HelperPointerq");
    module.RegisterComponent<HelperPointer>("HelperPointer");
    module.RegisterComponent<Intro9Helper>("Intro9Helper");
    module.RegisterComponent<LiftGameHelper>("LiftGameHelper");
    module.RegisterComponent<DirectionsGameHelper>("DirectionsGameHelper");
    module.RegisterComponent<LetterGameHelper>("LetterGameHelper");
    module.RegisterComponent<ClockHelper>("ClockHelper");
    module.RegisterComponent<Helper>("Helper");
    module.RegisterComponent<EndlessHelper>("EndlessHelper");
    module.RegisterComponent<HelperController>("HelperController");
    module.RegisterComponent<HelperPointers>("HelperPointers");
    module.RegisterComponent<TapType2Helper>("TapType2Helper");
    module.RegisterComponent<PipeHelpers>("PipeHelpers");
    module.RegisterComponent<StageSounds>("SoundsManager");
    module.RegisterComponent<MixParticlesControlleer>("MixParticlesControlleer");
    module.RegisterComponent<FlowerSpawner>("FlowerSpawner");
    module.RegisterComponent<FlowerController>("FlowerController");
    module.RegisterComponent<BeeController>("BeeController");
    module.RegisterComponent<Pipe>("Pipe");
    module.RegisterComponent<PipeParent>("PipeParent");
    module.RegisterComponent<PipeGameScenario>("PipeGameScenario");
    engine::StateMachineBehaviour::Register<RigboneAnimationBehavior>(module.Prefix() + ".RigboneAnimationBehavior");
}

void RegisterCountdownHands(engine::Registry::Module& module)
{
    module.RegisterComponent<CountdownHelper>("Helper");
    module.RegisterComponent<HelperTap6>("HelperTap6");
    module.RegisterComponent<RainHelper>("RainHelper");
}

void RegisterBeeToys(engine::Registry::Module& module)
{
    module.RegisterComponent<EndlessFlowerSpawner>("FlowerSpawner");
    module.RegisterComponent<FlowerController>("FlowerController");
    module.RegisterComponent<BeeController>("BeeController");
    module.RegisterComponent<BeeEndlessHelper>("EndlessHelper");
}

void RegisterFoodHand(engine::Registry::Module& module) { module.RegisterComponent<FoodHelper>("Helper"); }

} // namespace GameContents::LantorixKit
