#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_table_games_0b91b570 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_table_games_0b91b570";

// The board-game kit's tic-tac-toe: tic-tac-toe against the computer, finished once.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_table_games_0b91b570
