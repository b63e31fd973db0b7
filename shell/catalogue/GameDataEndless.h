#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Velmora {

// One entry of a game list.
struct GameDataEndless {
    std::string gameId;

    template <class V>
    void Fields(V& v)
    {
        v("gameId", gameId);
    }
};

// The endless games: leaving one through the in-game canvas counts as finishing it.
class EndlessGameData {
public:
    std::vector<GameDataEndless> _dataEndlessesgames;

    const std::vector<GameDataEndless>& DataEndlessesgames() const { return _dataEndlessesgames; }

    template <class V>
    void Fields(V& v)
    {
        v("_dataEndlessesgames", _dataEndlessesgames);
    }
};

// A titled list of games, such as a theme's new games.
class RoomEndlessData {
public:
    std::string roomId;
    // A key of the localisation tables.
    std::string title;
    std::vector<GameDataEndless> games;

    template <class V>
    void Fields(V& v)
    {
        v("roomId", roomId)("title", title)("games", games);
    }
};

} // namespace Velmora
