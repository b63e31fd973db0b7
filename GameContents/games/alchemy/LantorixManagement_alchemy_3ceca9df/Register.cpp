/*
 * Fills the given registry, under one prefix, with the kit's types and the component classes of
 * the chameleon and note scenes, so that scene documents can refer to them by name.
 */
#include "GameContents/games/alchemy/LantorixManagement_alchemy_3ceca9df/Register.h"

#include "GameContents/games/alchemy/LantorixManagement_alchemy_3ceca9df/Chameleon.h"
#include "GameContents/games/alchemy/LantorixManagement_alchemy_3ceca9df/Music9.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"
#include "GameContents/kits/lantorix_kit/SceneDecor.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::LantorixManagement_alchemy_3ceca9df {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterKit(module);
    module.RegisterComponent<LantorixKit::CloudFlyController>("CloudFlyController");
    module.RegisterComponent<LantorixKit::BeeGameScenario>("BeeGameScenario");
    VELMORA_REGISTER_COMPONENTS(module, GameScController, BugSpawner, BugObject, ChamObject);
    // The strings, not the class names, are what a document has to match: renaming a class here
    // leaves its documents working as long as its string stays the same.
    module.RegisterComponent<Music9::GameScController_Music9>("Music9.GameScController_Music9");
    module.RegisterComponent<Music9::NoteSpawner>("Music9.NoteSpawner");
    module.RegisterComponent<Music9::NoteObject>("Music9.NoteObject");
    module.RegisterComponent<Music9::PelloObject>("Music9.PelloObject");
}

} // namespace GameContents::LantorixManagement_alchemy_3ceca9df
