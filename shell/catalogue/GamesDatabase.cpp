/*
 * Fills the catalogue from the games list's JSON and answers lookups by id, which throw for an id
 * it does not hold. A second LoadData starts over from an empty catalogue.
 */
#include "shell/catalogue/GamesDatabase.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Velmora {

const GameData& GamesDatabase::GetGameData(const std::string& gameId) const
{
    auto found = _games.find(gameId);
    if (found == _games.end()) throw std::out_of_range("no game \"" + gameId + "\" in the catalogue");
    return found->second;
}

void GamesDatabase::LoadData(const std::string& json)
{
    _games.clear();
    // Parse errors and wrong shapes throw from here, before the flag is set.
    const auto document = nlohmann::json::parse(json);
    for (const auto& entry : document.at("games")) {
        auto game = GameData::Make(entry.at("gameId").get<std::string>(), entry.value("mechanic", std::string()),
                                   entry.value("cdn", std::string()));
        // Copied out first, as the record is moved in the next call and its own gameId may then be
        // empty.
        auto id = game.gameId;
        _games.insert_or_assign(std::move(id), std::move(game));
    }
    _isInitialized = true;
}

} // namespace Velmora
