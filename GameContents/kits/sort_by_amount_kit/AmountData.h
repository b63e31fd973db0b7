#pragma once
#include "GameContents/kits/sort_by_amount_kit/IterationData.h"
#include "GameContents/kits/sort_by_amount_kit/NumSprites.h"

#include "GameContents/kits/tap_kit/MiniGameData.h"

#include <string>
#include <vector>

namespace GameContents::SortByAmountKit {

using Pictures = std::vector<std::shared_ptr<engine::Sprite>>;
using PictureSets = std::vector<SortByAmountKit::NumSprites>;

// The run-time configuration of a sort-by-amount game: the tap kit's clips by name and RATIO,
// with the number pictures, the item picture sets, the iteration records and the theme.
class MiniGameData : public TapKit::MiniGameData {
public:
    enum class Type { Food, Fruits, Vegetables, Toys, Jungle, Sport };

    // The theme by exact spelling ("food", "fruits", "vegetables", "toys", "jungle", "sport");
    // any other text gives Food.
    MiniGameData(const std::string& type, Pictures numbers, PictureSets items);

    static Type TypeOf(const std::string& type);

    Type GameType() const { return _gameType; }
    const PictureSets& ItemSprites() const { return _itemSprites; }
    const Pictures& NumSprites() const { return _numSprites; }
    const std::vector<IterationData>& ItData() const { return _itData; }
    void AddData(std::vector<IterationData> records) { _itData = std::move(records); }
    int Iterations() const { return int(_itData.size()); }
    // Iteration i's record; null (logged) past the list.
    const IterationData* Iteration(int i) const;

    // Picture `index` of the first item picture set; null (logged) when there is none.
    std::shared_ptr<engine::Sprite> GetItemSprite(int index) const;
    // A picture drawn at random from set `type` (the second type's items); null (logged) when
    // there is none.
    std::shared_ptr<engine::Sprite> GetTypeSprite(int type) const;
    // Number picture `index`; null (logged) when there is none.
    std::shared_ptr<engine::Sprite> GetNumber(int index) const;

    void Destroy();

private:
    PictureSets _itemSprites;
    Pictures _numSprites;
    Type _gameType = Type::Food;
    std::vector<IterationData> _itData;
};

} // namespace GameContents::SortByAmountKit
