#pragma once
#include "engine/core/FieldVisitor.h"

#include <span>

namespace Velmora {

// The kind of a game, by its mechanic.
enum class CategoryGame { Book = 0, Game = 1, Music = 2, Play = 3 };

inline std::span<const engine::EnumName> EnumNames(CategoryGame)
{
    using enum CategoryGame;
    static constexpr engine::EnumName names[] = {{Book, "Book"}, {Game, "Game"}, {Music, "Music"}, {Play, "Play"}};
    return names;
}

} // namespace Velmora
