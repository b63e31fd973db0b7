/*
 * Enters the tic-tac-toe components under the module, after the shared kit types, and the coin
 * press in the parent registry.
 */
#include "GameContents/kits/board_game_kit/TicTacToeRegistration.h"

#include "GameContents/kits/board_game_kit/KitRegistration.h"
#include "GameContents/kits/board_game_kit/tic_tac_toe/Game.h"

#include "engine/core/SceneObject.h"

#include <functional>
#include <typeindex>

namespace GameContents::BoardGameKit {

void RegisterTicTacToe(engine::Registry::Module& module, bool playsAgain)
{
    using namespace TicTacToe;
    RegisterKit(module, {HintTargetSource::Supplier, IdleTapHint::ANIM_SHOW_COUNT, true, false});
    // Each new Game gets playsAgain here; it is captured by value because the function outlives
    // this call.
    module.RegisterComponent<Game>("Game", std::function<Game*(engine::SceneObject&)>([playsAgain](engine::SceneObject& obj) {
                                       auto* game = obj.AddComponent<Game>();
                                       game->playsAgain = playsAgain;
                                       return game;
                                   }));
    VELMORA_REGISTER_COMPONENTS(module, GameAnimManager, BoardCell);
    auto& registry = module.Parent();
    // The parent keys methods by type and name, so a second module with this game finds the entry
    // and leaves it.
    if (!registry.HasMethod(std::type_index(typeid(Game)), "CoinClicked"))
        registry.RegisterMethod<Game>("CoinClicked", &Game::CoinClicked);
}

} // namespace GameContents::BoardGameKit
