#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/Register.h"

#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/GameMain.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_introduction_1838223d {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<GameMain>("GameMain");
    module.RegisterComponent<Settings>("Settings");
    module.RegisterComponent<LetterBig>("LetterBig");
    module.RegisterComponent<LetterSmall>("LetterSmall");
    module.RegisterComponent<ObjectForLetter>("ObjectForLetter");
    module.RegisterComponent<LetterForWord>("LetterForWord");
    module.RegisterComponent<WordDemo>("WordDemo");
    module.RegisterComponent<ObjectDisappearDemo>("ObjectDisappearDemo");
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
