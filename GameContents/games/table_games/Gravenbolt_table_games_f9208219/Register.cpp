/*
 * Registers the board-game kit's snakes game under this module's own prefix in its plain form; the
 * types come from the kit.
 */
#include "GameContents/games/table_games/Gravenbolt_table_games_f9208219/Register.h"

#include "GameContents/kits/board_game_kit/SnakesRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Gravenbolt_table_games_f9208219 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    BoardGameKit::RegisterSnakes(module, /*plainForm=*/true);
}

} // namespace GameContents::Gravenbolt_table_games_f9208219
