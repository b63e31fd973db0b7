#pragma once
#include "shell/gamelists/GameListBase.h"
#include "shell/gamelists/GameListRecords.h"
#include "shell/gameitem/UIGameItem.h"

#include "engine/core/Ref.h"

namespace Velmora {

class RoomEndlessData;
struct GameDataEndless;

// Shown ids of a room's games in tiles laid out in the editor; records beyond the last tile
// are not shown.
class SpecialSimpleGameList : public GameListBase {
public:
    std::shared_ptr<RoomEndlessData> roomEndlessData;
    std::vector<engine::Ref<UIGameItem>> uIGameItems;

    std::vector<GameData> GetIds(const std::vector<GameDataEndless>& ids) const;
    void UpdateList(std::vector<GameData> items) override;

    template <class V>
    void Fields(V& v)
    {
        v("showOnStart", showOnStart)("showAllGames", showAllGames)("roomEndlessData", roomEndlessData)(
            "uIGameItems", uIGameItems);
    }

protected:
    std::optional<std::vector<GameData>> OwnIds() const override;
    GameListFlags Flags() const override { return GameListFlags::MarkOnly; }
};

} // namespace Velmora
