#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
}

namespace Velmora {

// One entry of a room: a game, or a reward marker between games.
struct GameDataRoomLearning {
    std::string gameId;
    bool isNew = false;
    // Kept in the record; completion is read from the user data.
    bool passed = false;

    // An id holding "endless_game" (exactly that case) marks a reward.
    bool IsRewardMarker() const;

    template <class V>
    void Fields(V& v)
    {
        v("gameId", gameId)("isNew", isNew)("passed", passed);
    }
};

// A run of path games [start, end) closed by a reward marker.
using RewardSegment = std::pair<int, int>;

// One room of the learning path: its scene, its games in path order with reward markers, and
// what the map and the end pop-up show of it.
class RoomLearningData {
public:
    // "Room N", N counting from 1 in path order.
    std::string roomId;
    bool isNew = false;
    // The asset-delivery key of the room's scene.
    std::string scene;
    std::vector<GameDataRoomLearning> games;
    // Localisation keys, as are the texts below.
    std::string title;
    std::shared_ptr<engine::Sprite> icon;
    std::shared_ptr<engine::Sprite> imageEndPopUp;
    std::string textEndPopUp;
    std::string age;
    // One topic a line.
    std::string topics;

    // The number in the id ("Room 03" gives 3); throws std::invalid_argument without one.
    int GetRoomId() const;
    // The path games in order, cached on first use.
    const std::vector<GameDataRoomLearning>& GetGamesWithoutEndless();
    // One segment per marker, in marker order.
    std::vector<RewardSegment> GetEndlessGames() const;
    // The segments whose end is at most the number of completed path games.
    std::vector<int> GetIndexShowReward(int currentIndexGame) const;
    // The last segment with start < n <= end; -1 when none.
    int GetIndexReward(int currentIndexGame) const;
    // That segment itself; (0, 0) when none.
    RewardSegment GetEndelssGameIndex(int currentIndexGame) const;

    template <class V>
    void Fields(V& v)
    {
        v("roomId", roomId)("isNew", isNew)("scene", scene)("games", games)("title", title)("icon", icon)(
            "imageEndPopUp", imageEndPopUp)("textEndPopUp", textEndPopUp)("age", age)("topics", topics);
    }

private:
    std::vector<GameDataRoomLearning> gamesWithoutEndless;
};

// Every room of the learning path, in path order.
class RoomsDatabase {
public:
    std::vector<std::shared_ptr<RoomLearningData>> roomsLearning;

    // The first room whose id matches in any letter case; throws std::out_of_range when none.
    RoomLearningData& GetLearningRoom(const std::string& id) const;

    template <class V>
    void Fields(V& v)
    {
        v("roomsLearning", roomsLearning);
    }
};

} // namespace Velmora
