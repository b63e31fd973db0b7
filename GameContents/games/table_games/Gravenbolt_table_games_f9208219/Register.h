#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_table_games_f9208219 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_table_games_f9208219";

// The board-game kit's snakes and ladders: snakes and ladders without the voice helper, always on the second level.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_table_games_f9208219
