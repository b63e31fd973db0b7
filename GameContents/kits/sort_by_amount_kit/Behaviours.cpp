/*
 * Supplies what may vary in a numbered scene: the numbers an iteration deals, the item class that
 * wraps a row's object, and a sound added to a take. The game controller asks for the numbers
 * again at each deal, and an empty optional makes it fall back to the number pictures it has.
 */
#include "GameContents/kits/sort_by_amount_kit/Behaviours.h"

#include "GameContents/kits/sort_by_amount_kit/RigboneItem.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"

namespace GameContents::SortByAmountKit {

std::optional<std::vector<int>> BasicBehaviour::GetNums(int /*iteration*/) const { return std::nullopt; }

std::unique_ptr<Item> BasicBehaviour::GetItem(engine::SceneObject* view, int type, engine::AudioClipPtr tapSound,
                                              const ItemForm& form) const
{
    return std::make_unique<Item>(view, type, std::move(tapSound), form);
}

std::optional<std::vector<int>> RigboneBehaviour::GetNums(int iteration) const
{
    if (iteration < 0 || iteration >= int(_nums.size())) {
        engine::Log::Warning("[RigboneBehaviour] no numbers for iteration " + std::to_string(iteration) +
                             "; every number is dealt");
        return std::nullopt;
    }
    // The caller removes numbers as it deals them, so it must work on its own copy.
    return _nums[size_t(iteration)]._intIt;
}

std::unique_ptr<Item> RigboneBehaviour::GetItem(engine::SceneObject* view, int type, engine::AudioClipPtr tapSound,
                                                const ItemForm& form) const
{
    return std::make_unique<RigboneItem>(view, type, std::move(tapSound), form);
}

void RigboneBehaviour::PlayFinalSound()
{
    // The clip is optional; without one a take adds no sound.
    if (_finalObjSound) engine::SoundManager::PlaySound(_finalObjSound);
}

} // namespace GameContents::SortByAmountKit
