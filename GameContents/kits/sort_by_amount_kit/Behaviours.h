#pragma once
#include "GameContents/kits/sort_by_amount_kit/Item.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

#include <memory>
#include <optional>
#include <vector>

namespace GameContents::SortByAmountKit {

// One iteration's numbers.
struct IntIteration {
    std::vector<int> _intIt;

    const std::vector<int>& IntIt() const { return _intIt; }

    template <class V>
    void Fields(V& v)
    {
        v("_intIt", _intIt);
    }
};

// What a third-type scene hands its game: the numbers of each iteration (none: every number
// picture), the items it makes, the shift of an item flown into its box and a sound on every
// take. The plain form makes picture items and has nothing else to say.
class BasicBehaviour : public engine::Behaviour {
public:
    const char* TypeName() const override { return "BasicBehaviour"; }

    virtual engine::Vector2 Offset() const { return {}; }
    virtual std::optional<std::vector<int>> GetNums(int iteration) const;
    virtual std::unique_ptr<Item> GetItem(engine::SceneObject* view, int type, engine::AudioClipPtr tapSound,
                                          const ItemForm& form) const;
    virtual void Destroy() {}
    virtual void PlayFinalSound() {}
};

// The skeletal scenes' behaviour: a number list per iteration, skeletal items, their offset in
// the box (reference units) and the sound every take adds.
class RigboneBehaviour : public BasicBehaviour {
public:
    const char* TypeName() const override { return "RigboneBehaviour"; }

    std::vector<IntIteration> _nums;
    engine::Vector2 _offset;
    engine::AudioClipPtr _finalObjSound;

    template <class V>
    void Fields(V& v)
    {
        v("_nums", _nums)("_offset", _offset)("_finalObjSound", _finalObjSound);
    }

    engine::Vector2 Offset() const override { return _offset; }
    // A copy of iteration `iteration`'s list; none (logged) past the lists.
    std::optional<std::vector<int>> GetNums(int iteration) const override;
    std::unique_ptr<Item> GetItem(engine::SceneObject* view, int type, engine::AudioClipPtr tapSound,
                                  const ItemForm& form) const override;
    void PlayFinalSound() override;
};

} // namespace GameContents::SortByAmountKit
