/*
 * Makes the number demo's four components and two settings assets known under the module prefix.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_d7b3cdb3/Register.h"

#include "GameContents/games/introduction/QuillonCompany_introduction_d7b3cdb3/NumberDemo.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_introduction_d7b3cdb3 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameMain, Settings, MediumNumbersDemo, CountedObject);
    // Registered outside the module helper, so the full type name, with prefix and dot, is put
    // together here.
    engine::AssetTypes::RegisterDataAsset<GameSettings>(kTypePrefix + ".GameSettings");
    engine::AssetTypes::RegisterDataAsset<MediumNumbersDemoSettings>(kTypePrefix + ".MediumNumbersDemoSettings");
}

} // namespace GameContents::QuillonCompany_introduction_d7b3cdb3
