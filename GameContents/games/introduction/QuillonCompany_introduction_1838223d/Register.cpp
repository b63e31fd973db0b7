/*
 * Makes the module's components and settings assets known to the engine under one name prefix.
 * Components go through a registry view bound to kTypePrefix; the data assets take a full type
 * name, put together here from the prefix, a dot and the class name.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/Register.h"

#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/GameMain.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_introduction_1838223d {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameMain, Settings, LetterBig, LetterSmall, ObjectForLetter, LetterForWord,
        WordDemo, ObjectDisappearDemo);
    // GameSettings, for example, is registered as
    // "QuillonCompany_introduction_1838223d.GameSettings". SceneObjectResources.cpp builds
    // component names in the same form, so prefix and dot have to agree.
    const std::string prefix = kTypePrefix + ".";
    engine::AssetTypes::RegisterDataAsset<QuillonCompany_introduction_1838223d::SceneObjectResources>(
        prefix + "SceneObjectResources");
    engine::AssetTypes::RegisterDataAsset<GameSettings>(prefix + "GameSettings");
    engine::AssetTypes::RegisterDataAsset<LetterBigSettings>(prefix + "LetterBigSettings");
    engine::AssetTypes::RegisterDataAsset<LetterSmallSettings>(prefix + "LetterSmallSettings");
    engine::AssetTypes::RegisterDataAsset<SettingsObjectForLetter>(prefix + "SettingsObjectForLetter");
    engine::AssetTypes::RegisterDataAsset<LetterForWordSettings>(prefix + "LetterForWordSettings");
}

} // namespace GameContents::QuillonCompany_introduction_1838223d
