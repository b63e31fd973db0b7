/*
 * Ties the lesson's C++ types to the names its data uses: components go in through a module handle
 * made from the prefix, settings assets under full names joined by hand.
 */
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
    // ProfessionDemo is left out because its constructor is protected and needs a form; the
    // concrete professions have public default constructors.
    VELMORA_REGISTER_COMPONENTS(module, GameMain, Settings, WordDemo, DemoObject, DemoObjectPlusOne,
        DemoObjectsMultiOne, DemoObjectDoctor, DemoObjectFireman, DemoObjectPoliceman, DemoObjectBuilder,
        DemoObjectBusinessLady, DemoObjectScientist, DemoObjectCook, DemoObjectFarmer, DemoObjectPostman,
        DemoObjectAstronaut, DemoObjectDetective, DemoObjectVeterenarian, DemoObjectArcheologist, DemoObjectPilot,
        DemoObjectWriter, DemoObjectArtis, DemoObjectSinger, DemoObjectTeacher);
    // The asset calls take a whole name, so the dot is added here: GameSettings becomes
    // "QuillonCompany_introduction_ac07489c.GameSettings".
    const std::string prefix = kTypePrefix + ".";
    engine::AssetTypes::RegisterDataAsset<GameSettings>(prefix + "GameSettings");
    engine::AssetTypes::RegisterDataAsset<DemoObjectSettings>(prefix + "DemoObjectSettings");
}

} // namespace GameContents::QuillonCompany_introduction_ac07489c
