#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_table_games_e5ad2af4 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_table_games_e5ad2af4";

// The board-game kit's tic-tac-toe: tic-tac-toe that starts a new game after each end and never finishes.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_table_games_e5ad2af4
