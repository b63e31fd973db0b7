/*
 * Makes the components and settings assets of both lessons known to the engine under the module's
 * type prefix, so that scene documents can name them, and binds by name the methods that handle
 * box taps and the ends of card animations.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_d90d920c/Register.h"

#include "GameContents/games/introduction/QuillonCompany_introduction_d90d920c/GameMain.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_d90d920c/GameSpace.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_introduction_d90d920c {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameMain, Box, SingleObject, Settings, GameSpace, SpaceBox, SpaceCard);
    module.RegisterMethod<SpaceBox>("OnClick", &SpaceBox::OnClick);
    module.RegisterMethod<SpaceCard>("FinishAppearAnim", &SpaceCard::FinishAppearAnim);
    module.RegisterMethod<SpaceCard>("FinishDisappearAnim", &SpaceCard::FinishDisappearAnim);
    // Asset types are registered outside `module`, so the prefix and its dot are joined by hand
    // here.
    engine::AssetTypes::RegisterDataAsset<ObjectSettings>(kTypePrefix + ".ObjectSettings");
    engine::AssetTypes::RegisterDataAsset<SpaceBoxSettings>(kTypePrefix + ".SpaceBoxSettings");
    engine::AssetTypes::RegisterDataAsset<SpaceCardSettings>(kTypePrefix + ".SpaceCardSettings");
}

} // namespace GameContents::QuillonCompany_introduction_d90d920c
