#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace GameContents::SortByTypeKit {

class ItemDragView;

// The row of up to three items waiting in front of the child, refilled from a queue: it stays
// compact at the front and is laid out in the places for the number of items it holds.
class RefillingRow {
public:
    static constexpr int kPlaces = 3;
    using Places = std::vector<engine::Ref<engine::Transform>>;

    // Entry i stands at place i; an empty entry where no item stands.
    std::vector<engine::Ref<ItemDragView>> items = std::vector<engine::Ref<ItemDragView>>(kPlaces);

    void Reset() { items.assign(kPlaces, {}); }
    int Count() const;
    ItemDragView* Front() const { return items[0].Get(); }
    // Empties the entry of `item` and closes the row's gaps toward the front; answers the count left.
    int Take(const ItemDragView* item);
    // The place for entry `i` among `places`, or `fallback` (logged) when there is none.
    static engine::Transform* PlaceOr(const Places& places, int i, engine::Transform* fallback);
    // Lays the row out for its count: two items in `two`, one in `one`, else in `three`. Each
    // item goes under its place (keeping where it stands), takes it as its start and moves there
    // in 0.5 s. Answers the number of places of the layout used.
    int LayOut(const Places& three, const Places& two, const Places& one, engine::Transform* fallback);
};

} // namespace GameContents::SortByTypeKit
