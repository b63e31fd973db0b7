/*
 * Holds a game's item pictures, number pictures and iteration records and hands them out by index.
 * The lookups test the index first and answer a bad one with a logged warning and null, so callers
 * have to expect a null result. Item pictures lie in sets: one lookup goes through set 0 by index,
 * the other picks at random inside the set chosen by type.
 */
#include "GameContents/kits/sort_by_amount_kit/AmountData.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace GameContents::SortByAmountKit {

MiniGameData::MiniGameData(const std::string& type, Pictures numbers, PictureSets items)
    : TapKit::MiniGameData(Form::Amount),
      _itemSprites(std::move(items)),
      _numSprites(std::move(numbers)),
      _gameType(TypeOf(type))
{
}

MiniGameData::Type MiniGameData::TypeOf(const std::string& type)
{
    if (type == "fruits") return Type::Fruits;
    if (type == "vegetables") return Type::Vegetables;
    if (type == "toys") return Type::Toys;
    if (type == "jungle") return Type::Jungle;
    if (type == "sport") return Type::Sport;
    return Type::Food;
}

const IterationData* MiniGameData::Iteration(int i) const
{
    if (i < 0 || i >= int(_itData.size())) {
        engine::Log::Warning("[MiniGameData] no iteration record " + std::to_string(i));
        return nullptr;
    }
    return &_itData[size_t(i)];
}

std::shared_ptr<engine::Sprite> MiniGameData::GetItemSprite(int index) const
{
    if (_itemSprites.empty() || index < 0 || index >= int(_itemSprites[0]._sprites.size())) {
        engine::Log::Warning("[MiniGameData] no item picture " + std::to_string(index));
        return nullptr;
    }
    return _itemSprites[0]._sprites[size_t(index)];
}

std::shared_ptr<engine::Sprite> MiniGameData::GetTypeSprite(int type) const
{
    if (type < 0 || type >= int(_itemSprites.size()) || _itemSprites[size_t(type)]._sprites.empty()) {
        engine::Log::Warning("[MiniGameData] no item pictures of type " + std::to_string(type));
        return nullptr;
    }
    const auto& set = _itemSprites[size_t(type)]._sprites;
    // Range leaves out its upper bound, so a set of four pictures gives index 0 to 3. The test for
    // an empty set above keeps this draw from having nothing to choose from.
    return set[size_t(engine::Random::Range(0, int(set.size())))];
}

std::shared_ptr<engine::Sprite> MiniGameData::GetNumber(int index) const
{
    if (index < 0 || index >= int(_numSprites.size())) {
        engine::Log::Warning("[MiniGameData] no number picture " + std::to_string(index));
        return nullptr;
    }
    return _numSprites[size_t(index)];
}

// After this both item lookups return null, while the number pictures and the records remain.
void MiniGameData::Destroy()
{
    TapKit::MiniGameData::Destroy();
    _itemSprites.clear();
}

} // namespace GameContents::SortByAmountKit
