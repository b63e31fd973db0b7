/*
 * Makes the introduction kit's types known to the engine: the character goes in through the kit's
 * module, the animation asset straight into the asset types with the kit's prefix in its own name.
 */
#include "GameContents/introduction_kit/core/Register.h"

#include "GameContents/introduction_kit/character/Character.h"
#include "GameContents/introduction_kit/core/AnimationReferenceAsset.h"

#include "engine/assets/AssetTypes.h"

#include "engine/core/Registry.h"

namespace GameContents::IntroductionKit {

void Register(engine::Registry& registry)
{
    auto kit = registry.ForModule("IntroductionKit");
    kit.RegisterComponent<Character>("Character");
    engine::AssetTypes::RegisterDataAsset<AnimationReferenceAsset>("IntroductionKit.AnimationReferenceAsset");
}

} // namespace GameContents::IntroductionKit
