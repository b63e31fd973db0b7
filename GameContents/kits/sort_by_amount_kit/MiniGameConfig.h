#pragma once
#include "GameContents/kits/sort_by_amount_kit/IterationData.h"
#include "GameContents/kits/sort_by_amount_kit/NumSprites.h"

#include <memory>
#include <vector>

namespace GameContents::SortByAmountKit {

// One game's pictures and voices: the number pictures (the box of type t shows picture t), the
// item picture sets (the first set's picture i is iteration i's item) and one record per
// iteration.
struct MiniGameConfig {
    std::vector<std::shared_ptr<engine::Sprite>> _numbers;
    std::vector<NumSprites> _items;
    std::vector<IterationData> _itData;

    const std::vector<std::shared_ptr<engine::Sprite>>& Numbers() const { return _numbers; }
    const std::vector<NumSprites>& Items() const { return _items; }
    const std::vector<IterationData>& ItData() const { return _itData; }

    template <class V>
    void Fields(V& v)
    {
        v("_numbers", _numbers)("_items", _items)("_itData", _itData);
    }
};

} // namespace GameContents::SortByAmountKit
