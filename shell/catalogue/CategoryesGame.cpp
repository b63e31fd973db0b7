/*
 * Finds a game's kind by walking the kinds, their packs and the packs' games in list order until
 * an id matches. Kind and icon both come from that first match, so they agree even for a game
 * listed under two kinds.
 */
#include "shell/catalogue/CategoryesGame.h"

namespace Velmora {

bool Category::ContainsGame(const std::string& gameID) const
{
    for (const auto& room : rooms) {
        // A pack pointer may be null; such an entry counts as an empty pack.
        if (!room) continue;
        for (const auto& game : room->games)
            if (game.gameId == gameID) return true;
    }
    return false;
}

const Category* CategoryesGame::FirstHolder(const std::string& gameID) const
{
    for (const auto& category : _categories)
        if (category.ContainsGame(gameID)) return &category;
    return nullptr;
}

CategoryGame CategoryesGame::GetCategory(const std::string& gameID) const
{
    const auto* category = FirstHolder(gameID);
    return category ? category->_categoryGames : CategoryGame::Game;
}

std::shared_ptr<engine::Sprite> CategoryesGame::GetCategoryTexture(const std::string& gameID) const
{
    const auto* category = FirstHolder(gameID);
    // A holding kind without an icon gives null here; the default icon is only for games that no
    // kind holds.
    return category ? category->CategoryIcon : _defaultIcon;
}

} // namespace Velmora
