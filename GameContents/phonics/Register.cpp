/*
 * Enters the phonics classes, two click methods and the settings assets in the engine's registry
 * under the fixed prefix "Phonics", and LetterGame under the prefix of the module that asks for
 * it. RegisterModule runs the shared part first, so a module needs that one call.
 */
#include "GameContents/phonics/Register.h"

#include "GameContents/phonics/LetterGame.h"

#include "engine/assets/AssetTypes.h"

namespace GameContents::Phonics {

void Register(engine::Registry& registry)
{
    auto family = registry.ForModule("Phonics");
    family.RegisterComponent<Settings>("Settings");
    family.RegisterComponent<FinalShape>("FinalShape");
    family.RegisterComponent<LetterStill>("LetterStill");
    family.RegisterComponent<LetterQuestion>("LetterQuestion");
    family.RegisterComponent<LetterMovable>("LetterMovable");
    family.RegisterComponent<Dashable>("Dashable");
    family.RegisterComponent<CommonObjects>("CommonObjects");
    family.RegisterComponent<LettersInitializer>("LettersInitializer");
    // Both classes register a method of the same name; the type argument ties each entry to its
    // own class.
    family.RegisterMethod<LetterStill>("PlaySoundOnClick", &LetterStill::PlaySoundOnClick);
    family.RegisterMethod<LetterQuestion>("PlaySoundOnClick", &LetterQuestion::PlaySoundOnClick);
    engine::AssetTypes::RegisterDataAsset<LetterMovableSettings>("Phonics.LetterMovableSettings");
    engine::AssetTypes::RegisterDataAsset<LetterStillSettings>("Phonics.LetterStillSettings");
    engine::AssetTypes::RegisterDataAsset<GameSettings>("Phonics.GameSettings");
    engine::AssetTypes::RegisterDataAsset<FinalShapeSettings>("Phonics.FinalShapeSettings");
    engine::AssetTypes::RegisterDataAsset<DashableSettings>("Phonics.DashableSettings");
}

// The shared names are registered again for each module that comes through here; the module's own
// prefix covers LetterGame and its button method.
void RegisterModule(engine::Registry& registry, const std::string& module)
{
    Register(registry);
    auto mod = registry.ForModule(module);
    mod.RegisterComponent<LetterGame>("LetterGame");
    mod.RegisterMethod<LetterGame>("TestRepetitionButton", &LetterGame::TestRepetitionButton);
}

} // namespace GameContents::Phonics
