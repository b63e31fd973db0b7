/*
 * Enters the snakes game's components under the module, after the shared kit types, and the
 * methods that are called by name in the parent registry, where they are found by type and name.
 */
#include "GameContents/kits/board_game_kit/SnakesRegistration.h"

#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/board_game_kit/snakes/Game.h"
#include "GameContents/kits/board_game_kit/snakes/LevelGenerator.h"

#include "engine/core/SceneObject.h"

#include <functional>
#include <typeindex>

namespace GameContents::BoardGameKit {

void RegisterSnakes(engine::Registry::Module& module, bool plainForm)
{
    using namespace Snakes;
    RegisterKit(module, {HintTargetSource::List, IdleTapHint::ANIM_SHOW_COUNT, true, false});
    // The flag is captured by value because the function runs after this call has returned. Game's
    // Fields do not list plainForm, so it is set here on each new Game.
    module.RegisterComponent<Game>("Game", std::function<Game*(engine::SceneObject&)>([plainForm](engine::SceneObject& obj) {
                                       auto* game = obj.AddComponent<Game>();
                                       game->plainForm = plainForm;
                                       return game;
                                   }));
    VELMORA_REGISTER_COMPONENTS(module, Player, PlanksController, CharacterEmotion, PlayersDistanceController,
        RipplesController, AvatarsRandomizer, LevelGenerator);
    auto& registry = module.Parent();
    // Another module may already have entered this method in the same parent.
    if (!registry.HasMethod(std::type_index(typeid(Game)), "DiceClicked"))
        registry.RegisterMethod<Game>("DiceClicked", &Game::DiceClicked);
    // One test covers both names, as they are entered together.
    if (!registry.HasMethod(std::type_index(typeid(LevelGenerator)), "CLICKED")) {
        registry.RegisterMethod<LevelGenerator>("CLICKED", &LevelGenerator::CLICKED);
        registry.RegisterMethod<LevelGenerator>("GenerateLevel", &LevelGenerator::GenerateLevelFromControl);
    }
}

} // namespace GameContents::BoardGameKit
