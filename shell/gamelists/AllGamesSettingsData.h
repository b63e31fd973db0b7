#pragma once
#include "shell/catalogue/CategoryesGame.h"

#include <vector>

namespace Velmora {

// The games of the all-games pack opened last: a pack tile writes them, the pack screen's list
// reads them. One instance for the app run.
class AllGamesSettingsData {
public:
    std::vector<GameDataRoomAllGames> games;

    template <class V>
    void Fields(V& v)
    {
        v("games", games);
    }
};

} // namespace Velmora
