#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

#include <string>

namespace GameContents::DressUpBase {

class SoundControllerMission;

// How a person's slots are named and which clothes keys change them.
enum class SlotNaming {
    Wear, // "wear_<n>_k" or, with `_word`, "wear_<word>_k"; `_item` must be "wear" and `_man1` set
    Hat,  // "hat_k" for the four keys; `_item` must be "hat" and `_postman` set; only "hear" is put on
};

// The worn slots of a person: hidden at the start, shown when a piece is put on.
class OnAnimationItem : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _skeletonAnimation;
    std::string _item;
    bool _man1 = false;
    bool _postman = false;
    bool _word = false;
    float _timeWait = 0;
    engine::Ref<SoundControllerMission> _soundController;
    SlotNaming _naming = SlotNaming::Wear;

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonAnimation", _skeletonAnimation)("_item", _item)("_man1", _man1)("_postman", _postman)("_word", _word)(
            "_timeWait", _timeWait)("_soundController", _soundController);
    }

    void Enable(const std::string& key);
    void Disable();
    engine::Routine SetSlotVisibility(std::string itemName, bool visible);
    // The slot names a key changes, k = 1 to 10; empty for a key that changes none.
    std::vector<std::string> SlotNames(const std::string& itemName) const;

protected:
    void Start() override;

private:
    bool Changes() const;
};

// Carries a piece onto its person, who then wears it.
class DestroyItem : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _object;
    std::string _nameAnim;
    engine::Ref<OnAnimationItem> _onAnimationItem;
    engine::Ref<engine::Transform> _endPosition;
    engine::Color _transparency;
    bool _isComplete = false;
    bool _destroy = false;
    // The later missions drop the piece at once, without the move onto the person.
    bool _dropsAtOnce = false;

    template <class V>
    void Fields(V& v)
    {
        v("_object", _object)("_nameAnim", _nameAnim)("_onAnimationItem", _onAnimationItem)("_endPosition", _endPosition)(
            "_transparency", _transparency)("_isComplete", _isComplete);
    }

    void Destroy();
    void DestroyObj();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Collider2D> _collider2D;
};

} // namespace GameContents::DressUpBase
