/*
 * Registers the board-game kit's tic-tac-toe under this module's own prefix with replay off; the
 * game's types come from the kit.
 */
#include "GameContents/games/table_games/Gravenbolt_table_games_0b91b570/Register.h"

#include "GameContents/kits/board_game_kit/TicTacToeRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Gravenbolt_table_games_0b91b570 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    BoardGameKit::RegisterTicTacToe(module, /*playsAgain=*/false);
}

} // namespace GameContents::Gravenbolt_table_games_0b91b570
