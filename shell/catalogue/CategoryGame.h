#pragma once

namespace Velmora {

// The kind of a game, by its mechanic.
enum class CategoryGame { Book = 0, Game = 1, Music = 2, Play = 3 };

} // namespace Velmora
