#pragma once
#include "shell/gamelists/GameListBase.h"
#include "shell/gamelists/GameListRecords.h"

#include "engine/core/Ref.h"

namespace engine {
class RecycledScrollList;
}

namespace Velmora {

class RoomEndlessData;
struct GameDataEndless;
class UIGameItem;

// Shown ids of a room's games (or all games) in a recycled vertical list; the search screen's
// list. New marks follow the theme's new games and the child's stored labels.
class SimpleGameList : public GameListBase {
public:
    std::shared_ptr<RoomEndlessData> roomEndlessData;
    engine::Ref<engine::RecycledScrollList> rotalist;

    std::vector<GameData> GetIds(const std::vector<GameDataEndless>& ids, const std::string& packId) const;
    void UpdateList(std::vector<GameData> items) override;
    void Inject(engine::di::Container& container) override;

    template <class V>
    void Fields(V& v)
    {
        v("showOnStart", showOnStart)("showAllGames", showAllGames)("roomEndlessData", roomEndlessData)("rotalist",
                                                                                                      rotalist);
    }

protected:
    std::optional<std::vector<GameData>> OwnIds() const override;
    GameListFlags Flags() const override { return GameListFlags::NewKeyAndMark; }

private:
    RecycledGameCells _cells;
};

} // namespace Velmora
