/*
 * Ties the kit's components, one method and its data assets to fixed string names, which code such
 * as ByNumber in Numbers.cpp then uses to find a type.
 */
#include "GameContents/kits/introduction_kit/core/Register.h"

#include "GameContents/kits/introduction_kit/character/Character.h"
#include "GameContents/kits/introduction_kit/core/AnimationReferenceAsset.h"
#include "GameContents/kits/introduction_kit/core/CountTracker.h"
#include "GameContents/kits/introduction_kit/number/Numbers.h"

#include "engine/assets/AssetTypes.h"

#include "engine/core/Registry.h"

namespace GameContents::IntroductionKit {

void Register(engine::Registry& registry)
{
    auto kit = registry.ForModule("IntroductionKit");
    VELMORA_REGISTER_COMPONENTS(kit, Character, CountTracker);
    // The registered name differs from the class name here, so it is given by hand. Data refers to
    // this string, not to NumberSettings.
    kit.RegisterComponent<NumberSettings>("Settings");
    VELMORA_REGISTER_COMPONENTS(kit, BigNumber, MediumNumber, SmallNumber, CountedObject);
    // The tap handler is reachable by this name, so the string must stay even if the method is
    // renamed.
    kit.RegisterMethod<CountedObject>("ClickMe", &CountedObject::ClickMe);
    // Data assets are registered apart from the kit's module handle, so their names spell out the
    // "IntroductionKit." prefix.
    engine::AssetTypes::RegisterDataAsset<AnimationReferenceAsset>("IntroductionKit.AnimationReferenceAsset");
    engine::AssetTypes::RegisterDataAsset<NumberPrefsSO>("IntroductionKit.NumberPrefsSO");
    engine::AssetTypes::RegisterDataAsset<CountedObjectSettings>("IntroductionKit.CountedObjectSettings");
    engine::AssetTypes::RegisterDataAsset<BigNumberSettings>("IntroductionKit.BigNumberSettings");
    engine::AssetTypes::RegisterDataAsset<MediumNumberSettings>("IntroductionKit.MediumNumberSettings");
    engine::AssetTypes::RegisterDataAsset<SmallNumberSettings>("IntroductionKit.SmallNumberSettings");
    engine::AssetTypes::RegisterDataAsset<ObjectSettings>("IntroductionKit.ObjectSettings");
}

} // namespace GameContents::IntroductionKit
