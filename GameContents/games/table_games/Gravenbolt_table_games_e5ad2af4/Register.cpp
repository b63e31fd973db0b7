/*
 * Registers the board-game kit's tic-tac-toe under this module's own prefix with replay on; the
 * game's types come from the kit.
 */
#include "GameContents/games/table_games/Gravenbolt_table_games_e5ad2af4/Register.h"

#include "GameContents/kits/board_game_kit/TicTacToeRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Gravenbolt_table_games_e5ad2af4 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    BoardGameKit::RegisterTicTacToe(module, /*playsAgain=*/true);
}

} // namespace GameContents::Gravenbolt_table_games_e5ad2af4
