#pragma once
#include "GameContents/kits/drag_place_kit/GameSettings.h"

#include "engine/assets/Prefab.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace GameContents::dunnawaycompany_sort_by_size_412a11c6 {

// The sizes a box takes and a picture has.
enum class Size { Big = 0, Small = 1 };

// One picture of a round and the size of box it belongs in.
struct RoundSet {
    Size size = Size::Big;
    std::shared_ptr<engine::Sprite> sprite;

    template <class V>
    void Fields(V& v)
    {
        v("size", size)("sprite", sprite);
    }
};

using Round = DragPlaceKit::RoundOf<RoundSet>;

// The boxes game's settings: the studio's voices (the first task voice is the task of every
// round; the closing voice is not spoken), the rounds, the boxes every round shows and an item
// template per size.
class GameSettings : public DragPlaceKit::GameSettingsBase {
public:
    std::vector<Round> _rounds;
    std::vector<std::shared_ptr<engine::Prefab>> _boxesBlueprints;
    std::vector<std::shared_ptr<engine::Prefab>> _itemsBlueprints;

    template <class V>
    void Fields(V& v)
    {
        GameSettingsBase::Fields(v);
        v("_rounds", _rounds)("_boxesBlueprints", _boxesBlueprints)("_itemsBlueprints", _itemsBlueprints);
    }

    const std::vector<Round>& Rounds() const { return _rounds; }
    const std::vector<std::shared_ptr<engine::Prefab>>& BoxesBlueprints() const { return _boxesBlueprints; }
    const std::vector<std::shared_ptr<engine::Prefab>>& ItemsBlueprints() const { return _itemsBlueprints; }
};

} // namespace GameContents::dunnawaycompany_sort_by_size_412a11c6
