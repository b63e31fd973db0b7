#pragma once
#include "shell/catalogue/CategoryGame.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace Velmora {

// One game of an all-games pack.
struct GameDataRoomAllGames {
    std::string gameId;
    // Set in the editor; the tiles decide their new label themselves.
    bool isNew = false;

    template <class V>
    void Fields(V& v)
    {
        v("gameId", gameId)("isNew", isNew);
    }
};

// An all-games pack: its id (a tile title, matched against picture names, used as room id)
// and its games in display order.
class RoomAllGamesData {
public:
    std::string packId;
    std::vector<GameDataRoomAllGames> games;

    template <class V>
    void Fields(V& v)
    {
        v("packId", packId)("games", games);
    }
};

// One kind of game with its icon and the packs that hold its games.
struct Category {
    CategoryGame _categoryGames = CategoryGame::Game;
    std::shared_ptr<engine::Sprite> CategoryIcon;
    std::vector<std::shared_ptr<RoomAllGamesData>> rooms;

    // Scans every pack; ids compare exactly.
    bool ContainsGame(const std::string& gameID) const;

    template <class V>
    void Fields(V& v)
    {
        v("_categoryGames", _categoryGames)("CategoryIcon", CategoryIcon)("rooms", rooms);
    }
};

// The kind of each game and the icon its tiles show.
class CategoryesGame {
public:
    std::shared_ptr<engine::Sprite> _defaultIcon;
    std::vector<Category> _categories;

    // The first kind that holds the game; Game when none does.
    CategoryGame GetCategory(const std::string& gameID) const;
    // The first holding kind's icon; the default icon when none holds it.
    std::shared_ptr<engine::Sprite> GetCategoryTexture(const std::string& gameID) const;

    template <class V>
    void Fields(V& v)
    {
        v("_defaultIcon", _defaultIcon)("_categories", _categories);
    }

private:
    const Category* FirstHolder(const std::string& gameID) const;
};

} // namespace Velmora
