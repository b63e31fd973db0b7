#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_table_games_637a43ae {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_table_games_637a43ae";

// The board-game kit's snakes and ladders: snakes and ladders with the voice helper, on the first level.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_table_games_637a43ae
