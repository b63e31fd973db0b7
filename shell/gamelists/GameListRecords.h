#pragma once
#include "shell/catalogue/GameData.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class RecycledScrollList;
namespace di {
class Container;
}
} // namespace engine

namespace Velmora {

struct GameDataEndless;
class IGamesDatabase;
class RoomEndlessData;
class SaveUserData;

// Which marks of an input record the shown record keeps.
enum class GameListFlags { NewKeyAndMark, MarkOnly, None };

// The shown records of the game lists: per input whose game the catalogue holds (looked up in
// lower case), a new record with the catalogue's paths, passed when the game was completed in
// the current room, and the input's marks the list carries. Inputs the catalogue lacks are left
// out; the catalogue's own records are never changed.
struct GameListRecords {
    static std::string Lower(std::string text);
    // Input records of a pack's entries: the new-label key of the pack and the game, and the new
    // mark when the theme's new games list the game and the child's stored label still says so.
    static std::vector<GameData> NewLabelInputs(const std::vector<GameDataEndless>& entries, const std::string& packId,
                                                const std::shared_ptr<RoomEndlessData>& newGames,
                                                const SaveUserData* userData, const std::string& profileUuid);
    static std::vector<GameData> Build(const IGamesDatabase* games, const SaveUserData* userData,
                                       const std::vector<GameData>& inputs, GameListFlags flags);
};

// Feeds records to a recycled list of game tiles: each visible cell's tiles show their record.
// Cells made after the scene's injection are injected once, when they first show a record.
class RecycledGameCells {
public:
    void SetContainer(engine::di::Container* container) { _container = container; }
    // Gives the list the records as its data source and count; `refill` starts again at the
    // first row; the visible cells are refreshed either way.
    void Fill(engine::RecycledScrollList* list, std::vector<GameData> records, bool refill);
    const std::vector<GameData>& Records() const { return *_records; }

private:
    std::shared_ptr<std::vector<GameData>> _records = std::make_shared<std::vector<GameData>>();
    engine::di::Container* _container = nullptr;
    std::shared_ptr<std::set<int>> _injected = std::make_shared<std::set<int>>();
};

} // namespace Velmora
