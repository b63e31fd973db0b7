#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/Register.h"

#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/DemoObjectsMultiOne.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/GameMain.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/ProfessionDemo.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/Settings.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_introduction_ac07489c {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<GameMain>("GameMain");
    module.RegisterComponent<Settings>("Settings");
    module.RegisterComponent<WordDemo>("WordDemo");
    module.RegisterComponent<DemoObject>("DemoObject");
    module.RegisterComponent<DemoObjectPlusOne>("DemoObjectPlusOne");
    module.RegisterComponent<DemoObjectsMultiOne>("DemoObjectsMultiOne");
    module.RegisterComponent<DemoObjectDoctor>("DemoObjectDoctor");
    module.RegisterComponent<DemoObjectFireman>("DemoObjectFireman");
    module.RegisterComponent<DemoObjectPoliceman>("DemoObjectPoliceman");
    module.RegisterComponent<DemoObjectBuilder>("DemoObjectBuilder");
    module.RegisterComponent<DemoObjectBusinessLady>("DemoObjectBusinessLady");
    module.RegisterComponent<DemoObjectScientist>("DemoObjectScientist");
    module.RegisterComponent<DemoObjectCook>("DemoObjectCook");
    module.RegisterComponent<DemoObjectFarmer>("DemoObjectFarmer");
    module.RegisterComponent<DemoObjectPostman>("DemoObjectPostman");
    module.RegisterComponent<DemoObjectAstronaut>("DemoObjectAstronaut");
    module.RegisterComponent<DemoObjectDetective>("DemoObjectDetective");
    module.RegisterComponent<DemoObjectVeterenarian>("DemoObjectVeterenarian");
    module.RegisterComponent<DemoObjectArcheologist>("DemoObjectArcheologist");
    module.RegisterComponent<DemoObjectPilot>("DemoObjectPilot");
    module.RegisterComponent<DemoObjectWriter>("DemoObjectWriter");
    module.RegisterComponent<DemoObjectArtis>("DemoObjectArtis");
    module.RegisterComponent<DemoObjectSinger>("DemoObjectSinger");
    module.RegisterComponent<DemoObjectTeacher>("DemoObjectTeacher");
    const std::string prefix = kTypePrefix + ".";
    engine::AssetTypes::RegisterDataAsset<GameSettings>(prefix + "GameSettings");
    engine::AssetTypes::RegisterDataAsset<DemoObjectSettings>(prefix + "DemoObjectSettings");
}

} // namespace GameContents::QuillonCompany_introduction_ac07489c
