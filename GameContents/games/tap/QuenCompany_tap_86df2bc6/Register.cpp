/*
 * Ties the type names used in the scene documents to the classes behind the two bee toys. Most
 * come from this module; the kit adds its own set first and also lends two classes under Endless20
 * names. The strings are the link to the scenes, so a class can be renamed freely while its string
 * stays.
 */
#include "GameContents/games/tap/QuenCompany_tap_86df2bc6/Register.h"

#include "GameContents/games/tap/QuenCompany_tap_86df2bc6/Endless20.h"
#include "GameContents/games/tap/QuenCompany_tap_86df2bc6/Endless5.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"
#include "GameContents/kits/lantorix_kit/SceneDecor.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::QuenCompany_tap_86df2bc6 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterBeeToys(module);
    module.RegisterComponent<Endless5::FlyDropIn>("Endless5.FlyDropIn");
    module.RegisterComponent<Endless5::BeeAnimation>("Endless5.BeeAnimation");
    module.RegisterComponent<Endless5::Chameleon>("Endless5.Chameleon");
    module.RegisterComponent<Endless5::MenuManager>("Endless5.MenuManager");
    module.RegisterComponent<Endless20::Bee>("Endless20.Bee");
    module.RegisterComponent<Endless20::TracerMove>("Endless20.TracerMove");
    module.RegisterComponent<Endless20::Cloud>("Endless20.Cloud");
    // "Cloud1" is a kit class that moves in its own way, not a second Endless20::Cloud.
    module.RegisterComponent<LantorixKit::CloudFlyController>("Endless20.Cloud1");
    module.RegisterComponent<Endless20::CloudBoulder>("Endless20.CloudBoulder");
    module.RegisterComponent<LantorixKit::BeeGameScenario>("Endless20.BeeGameScenario");
    module.RegisterComponent<VoiceOverRelated::Flower>("VoiceOverRelated.Flower");
    // Data assets are registered outside the module handle, so the prefix and its dot are joined
    // on by hand.
    engine::AssetTypes::RegisterDataAsset<Endless20::FlowerType>(kTypePrefix + ".Endless20.FlowerType");
}

} // namespace GameContents::QuenCompany_tap_86df2bc6
