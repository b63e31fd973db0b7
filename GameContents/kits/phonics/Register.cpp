/*
 * Makes the phonics components, click methods and settings assets known to the engine's registry.
 * The shared pieces go under one family name, while the game component is registered per module
 * with its own form. RegisterModule pulls in the family itself, so modules can be registered in
 * either order.
 */
#include "GameContents/kits/phonics/Register.h"
#include "GameContents/kits/lesson_template/sound/KeptSoundManager.h"

#include "GameContents/kits/phonics/LetterGame.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <typeindex>

namespace GameContents::Phonics {

void Register(engine::Registry& registry)
{
    auto family = registry.ForModule("Phonics");
    VELMORA_REGISTER_COMPONENTS(family, Settings, FinalShape, LetterStill, LetterQuestion, LetterMovable, Dashable,
        CommonObjects, LettersInitializer);
    // PlaySoundOnClick is not virtual, and each card class has its own, so each is registered for
    // its own type.
    family.RegisterMethod<LetterStill>("PlaySoundOnClick", &LetterStill::PlaySoundOnClick);
    family.RegisterMethod<LetterQuestion>("PlaySoundOnClick", &LetterQuestion::PlaySoundOnClick);
    engine::AssetTypes::RegisterDataAsset<LetterMovableSettings>("Phonics.LetterMovableSettings");
    engine::AssetTypes::RegisterDataAsset<LetterStillSettings>("Phonics.LetterStillSettings");
    engine::AssetTypes::RegisterDataAsset<GameSettings>("Phonics.GameSettings");
    engine::AssetTypes::RegisterDataAsset<FinalShapeSettings>("Phonics.FinalShapeSettings");
    engine::AssetTypes::RegisterDataAsset<DashableSettings>("Phonics.DashableSettings");
}

void RegisterModule(engine::Registry& registry, const std::string& module, PhonicsForm form)
{
    // Both phonics modules carry the family; its names are given once.
    if (!registry.FindComponent("Phonics.Settings")) Register(registry);
    auto mod = registry.ForModule(module);
    LessonTemplate::RegisterKeptSoundManager(mod, module);
    // The form is captured by value because the maker outlives this call. It is set right after
    // the component is added.
    std::function<LetterGame*(engine::SceneObject&)> make = [form](engine::SceneObject& object) {
        auto* game = object.AddComponent<LetterGame>();
        game->_form = form;
        return game;
    };
    mod.RegisterComponent<LetterGame>("LetterGame", make);
    // Methods are looked up by type, not by module, so the second module finds this one already
    // present.
    if (!registry.HasMethod(std::type_index(typeid(LetterGame)), "TestRepetitionButton"))
        mod.RegisterMethod<LetterGame>("TestRepetitionButton", &LetterGame::TestRepetitionButton);
}

} // namespace GameContents::Phonics
