/*
 * Nested plain records: a room holds packs, and a pack holds its games and banner pictures. Each
 * record names its fields to a visitor, which can descend from the room to the single game.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
// The declaration is enough, because a shared_ptr member works with an incomplete type.
class Sprite;
}

namespace Velmora {

// Records of the educators room; authored content the code does not read yet.
struct GameDataRoomEducators {
    std::string gameId;
    bool isNew = false;

    template <class V>
    void Fields(V& v)
    {
        // The quoted names are the keys the visitor sees, so renaming one cuts it off from content
        // stored under the old key.
        v("gameId", gameId)("isNew", isNew);
    }
};

struct PackEducators {
    std::string packId;
    std::vector<GameDataRoomEducators> games;
    std::string title;
    std::string description;
    std::string age;
    std::string list;
    std::vector<std::shared_ptr<engine::Sprite>> banners;

    template <class V>
    void Fields(V& v)
    {
        v("packId", packId)("games", games)("title", title)("description", description)("age", age)("list", list)(
            "banners", banners);
    }
};

class RoomEducatorsData {
public:
    std::string roomId;
    std::string title;
    std::string buttonChange;
    std::vector<PackEducators> packs;

    template <class V>
    void Fields(V& v)
    {
        v("roomId", roomId)("title", title)("buttonChange", buttonChange)("packs", packs);
    }
};

} // namespace Velmora
