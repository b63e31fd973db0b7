#pragma once
#include "shell/userdata/IUserProfilesService.h"
#include "shell/catalogue/GameDataEndless.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Velmora {

// The uuid under which the current child's new labels are kept; empty without a profile.
inline std::string CurrentProfileUuid(const std::shared_ptr<IUserProfilesService>& profiles)
{
    auto current = profiles ? profiles->Current() : nullptr;
    return current && current->uuid ? *current->uuid : std::string();
}

// Whether the theme's new-games room lists the game (ids compared exactly).
inline bool ListsNewGame(const std::shared_ptr<RoomEndlessData>& room, const std::string& gameId)
{
    return room && std::any_of(room->games.begin(), room->games.end(),
                               [&](const GameDataEndless& game) { return game.gameId == gameId; });
}

} // namespace Velmora
