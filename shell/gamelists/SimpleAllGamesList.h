/*
 * Declares a game list that draws its entries from a shared settings asset resolved at injection
 * and shows them through recycled cells.
 */
#pragma once
#include "shell/gamelists/GameListBase.h"
#include "shell/gamelists/GameListRecords.h"

#include "engine/core/Ref.h"

namespace engine {
class RecycledScrollList;
}

namespace Velmora {

class AllGamesSettingsData;
struct GameDataRoomAllGames;

// The games of the pack opened last (the shared settings asset) in a recycled vertical list.
class SimpleAllGamesList : public GameListBase {
public:
    engine::Ref<engine::RecycledScrollList> rotalist;

    std::vector<GameData> GetIds(const std::vector<GameDataRoomAllGames>& ids) const;
    void UpdateList(std::vector<GameData> items) override;
    void Inject(engine::di::Container& container) override;

    template <class V>
    void Fields(V& v)
    {
        v("showOnStart", showOnStart)("showAllGames", showAllGames)("rotalist", rotalist);
    }

protected:
    std::optional<std::vector<GameData>> OwnIds() const override;
    // The shown records keep none of the input marks, although GetIds copies isNew from the
    // entries.
    GameListFlags Flags() const override { return GameListFlags::None; }

private:
    // Null until Inject runs, and afterwards too when the container has no such asset.
    std::shared_ptr<AllGamesSettingsData> _allGamesSettingsData;
    RecycledGameCells _cells;
};

} // namespace Velmora
