#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

#include <span>
#include <string>
#include <vector>

namespace GameContents::DressUpBase {

class FlightAnimation;
class OnAnimationItem;
class SoundControllerMission;

// How a person's slots are named and which clothes keys change them.
enum class SlotNaming {
    Wear, // "wear_<n>_k" or, with `_word`, "wear_<word>_k"; `_item` must be "wear" and `_man1` set
    Hat,  // "hat_k" for the four keys; `_item` must be "hat" and `_postman` set; only "hear" is put on
    Looks, // "wear_<group>_k" for k = 1 to the key's last index, by the form's look table; `_item` "wear"
};

// A key's slots in a look table: "wear_<group>_1" to "wear_<group>_<last>".
struct SlotGroup {
    const char* key;
    int group;
    int last;
};

// One look flag of a person and the keys its clothes set hides at the start and shows on request.
struct LookSet {
    bool OnAnimationItem::*flag;
    std::vector<const char*> keys;
};

// A form's looks and slots, as data: the flags in the order they are run, the key table, and
// whether boots put on hide the bare-foot slots.
struct LookTable {
    std::vector<LookSet> looks;
    std::vector<SlotGroup> slots;
    bool bareFeet = false;

    const SlotGroup* Find(const std::string& key) const;
};

// The two-a-turn mission's looks (girl, boy, winter, summer) and the batches mission's
// (girl, builder, summer girl, engineer, postman).
const LookTable& TurnsOfTwoLooks();
const LookTable& BatchesLooks();

// The worn slots of a person: hidden at the start, shown when a piece is put on.
class OnAnimationItem : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _skeletonAnimation;
    std::string _item;
    bool _man1 = false;
    bool _postman = false;
    bool _word = false;
    bool _girl = false, _boy = false, _winter = false, _summer = false;
    bool _builder = false, _summerGirl = false, _inginer = false;
    float _timeWait = 0;
    engine::Ref<SoundControllerMission> _soundController;
    SlotNaming _naming = SlotNaming::Wear;
    const LookTable* _looks = nullptr; // with SlotNaming::Looks

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonAnimation", _skeletonAnimation)("_item", _item)("_man1", _man1)("_postman", _postman)("_word", _word)(
            "_girl", _girl)("_boy", _boy)("_winter", _winter)("_summer", _summer)("_builder", _builder)(
            "_summerGirl", _summerGirl)("_inginer", _inginer)("_timeWait", _timeWait)("_soundController", _soundController);
    }

    void Enable(const std::string& key);
    void Disable();
    engine::Routine SetSlotVisibility(std::string itemName, bool visible);
    // The slot names a key changes, k = 1 to 10; empty for a key that changes none.
    std::vector<std::string> SlotNames(const std::string& itemName) const;
    // Hides the bare-foot slots; a skeleton without them is left as it is.
    void TryTurnOffToes();

protected:
    void Start() override;

private:
    bool Changes() const;
};

// How a put-on piece reaches its person.
enum class PutOn {
    MoveAndShrink, // moves onto the person; worn once within 5 units; shrinks away
    AtOnce,        // removed at once; the person's slots come through the scene's events
    MoveThenHide,  // moves onto the person in 0.3 s, is worn, re-arms the hint and is switched off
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
    engine::Ref<FlightAnimation> flightAnimation;
    PutOn _putOn = PutOn::MoveAndShrink;

    template <class V>
    void Fields(V& v)
    {
        v("_object", _object)("_nameAnim", _nameAnim)("_onAnimationItem", _onAnimationItem)("_endPosition", _endPosition)(
            "_transparency", _transparency)("_isComplete", _isComplete)("flightAnimation", flightAnimation);
    }

    void Destroy();
    void DestroyObj();
    engine::Transform* EndTransform() const { return _endPosition.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine Wait();
    engine::Ref<engine::Collider2D> _collider2D;
};

} // namespace GameContents::DressUpBase
