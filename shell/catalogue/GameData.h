#pragma once
#include "shell/catalogue/CategoryGame.h"

#include <functional>
#include <string>

namespace Velmora {

// One game of the catalogue. The catalogue fills the first five fields; the menus' copies of a
// record fill the rest for their tiles.
struct GameData {
    std::string gameId;
    std::string mechanicsGame;
    // "/" + cdn + mechanic + "/" + id + "/" + id + ".png"
    std::string icon;
    // As the icon's path, with a "[platform]/" folder the loaders replace.
    std::string catalog;
    // Joined to the mechanic with no separator, so it ends in "/" unless empty.
    std::string cdn;
    std::string categotyID;
    // Set by the older lists; the tiles start games through the games service instead.
    std::function<void(const GameData&)> onClick;
    bool passed = false;
    bool isNew = false;
    std::string idNewLableKey;

    // The game's mechanic folder on the content server.
    std::string CdnMechanicsGame() const { return cdn + mechanicsGame; }
    bool IsVideos() const { return mechanicsGame == "videos"; }
    CategoryGame CategoriGame() const;

    static std::string CreateNewLableKey(const std::string& roomId, const std::string& gameId)
    {
        return roomId + "_" + gameId;
    }
    // A record with its paths built from the three listed values.
    static GameData Make(std::string gameId, std::string mechanic, std::string cdn);
};

} // namespace Velmora
