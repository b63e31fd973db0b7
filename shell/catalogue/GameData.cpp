/*
 * Derives a game's kind from its mechanic and builds its content paths from id, mechanic and cdn.
 */
#include "shell/catalogue/GameData.h"

#include "shell/catalogue/CatalogueText.h"

namespace Velmora {

CategoryGame GameData::CategoriGame() const
{
    const std::string mechanic = Catalogue::ToLower(mechanicsGame);
    if (mechanic == "books") return CategoryGame::Book;
    if (mechanic == "cut_scene" || mechanic == "dancing" || mechanic == "musical_instruments") return CategoryGame::Music;
    if (mechanic == "videos") return CategoryGame::Play;
    // An empty or unlisted mechanic, such as "math", ends up here.
    return CategoryGame::Game;
}

GameData GameData::Make(std::string gameId, std::string mechanic, std::string cdn)
{
    GameData game;
    game.gameId = std::move(gameId);
    game.mechanicsGame = std::move(mechanic);
    game.cdn = std::move(cdn);
    // Reads the record's fields because the parameters have been moved from. With id "abc",
    // mechanic "math" and cdn "v2/" the folder is "/v2/math/abc/" and the icon
    // "/v2/math/abc/abc.png".
    const std::string folder = "/" + game.CdnMechanicsGame() + "/" + game.gameId + "/";
    game.icon = folder + game.gameId + ".png";
    game.catalog = folder + "[platform]/" + game.gameId + ".json";
    return game;
}

} // namespace Velmora
