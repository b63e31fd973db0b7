/*
 * Shows and hides the clothing slots of a person's skeleton, and carries a chosen piece to that
 * person. DestroyItem::Destroy marks the piece and turns its collider off, then `_putOn` picks the
 * way: removal at once, or a 0.3 s move that ends in OnAnimationItem::Enable with the piece's key.
 * Enable starts SetSlotVisibility, which waits `_timeWait` and sets the alpha of the slots that
 * SlotNames lists. Start runs the same routine to hide the clothes, so a key must give the same
 * names both times.
 */
#include "GameContents/kits/dress_up_base/Wearing.h"

#include "GameContents/kits/dress_up_base/Mission.h"
#include "GameContents/kits/dress_up_base/Persons.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <array>

namespace GameContents::DressUpBase {

namespace {
// One key gives two styles of name: "jacet" becomes "wear_3_1" by number, or "wear_pants_1" by
// prefix when `_word` is set.
struct ClothesKey {
    const char* key;
    int number;
    const char* wordPrefix;
};
constexpr std::array<ClothesKey, 4> kKeys{{
    {"hear", 1, "wear_hat_"},
    {"rubaha", 2, "wear_shirt_"},
    {"jacet", 3, "wear_pants_"},
    {"sapog", 4, "wear_boots_"},
}};
// The result points into a constant table, so it stays valid; null means the key is unknown, and
// Enable then changes no slot.
const ClothesKey* FindKey(const std::string& key)
{
    for (auto& k : kKeys)
        if (key == k.key) return &k;
    return nullptr;
}
} // namespace

// --- look tables ---

const SlotGroup* LookTable::Find(const std::string& key) const
{
    for (auto& g : slots)
        if (key == g.key) return &g;
    return nullptr;
}

// The table is built on the first call and lives until the program ends, so `_looks` may keep its
// address. Keys of one group share slots ("rubaha" and "perchatki" both cover "wear_2_1"), but
// within a look the four keys use four different groups.
const LookTable& TurnsOfTwoLooks()
{
    static const LookTable table{
        {
            {&OnAnimationItem::_girl, {"sapog", "dress", "perchatki", "bag"}},
            {&OnAnimationItem::_boy, {"sapog", "rubaha", "ginse", "galst"}},
            {&OnAnimationItem::_winter, {"sapog", "rubaha", "ginse", "galst"}},
            {&OnAnimationItem::_summer, {"sapog", "rubaha", "ginse", "galst"}},
        },
        {{"sapog", 4, 2}, {"rubaha", 2, 3}, {"dress", 1, 3}, {"ginse", 3, 3}, {"perchatki", 2, 4}, {"galst", 1, 1},
         {"bag", 3, 1}, {"sharf", 2, 2}, {"hear", 1, 1}},
        true,
    };
    return table;
}

const LookTable& BatchesLooks()
{
    // A key added to a look also needs a row in the second list; without it SlotNames returns
    // nothing and the piece is neither hidden nor shown.
    static const LookTable table{
        {
            {&OnAnimationItem::_girl, {"sapog", "sharf", "jacet", "hear"}},
            {&OnAnimationItem::_builder, {"kaska", "masterka", "jacet", "sapog"}},
            {&OnAnimationItem::_summerGirl, {"hear", "masterka", "ubka", "sapog"}},
            {&OnAnimationItem::_inginer, {"hear", "masterka", "kombez", "sapog"}},
            {&OnAnimationItem::_postman, {"hear", "rubaha", "jacet", "sapog"}},
        },
        {{"rubaha", 2, 4}, {"kombez", 3, 5}, {"ubka", 3, 1}, {"kaska", 1, 2}, {"masterka", 2, 3}, {"sapog", 4, 2},
         {"sharf", 2, 2}, {"jacet", 3, 3}, {"hear", 1, 1}},
        false,
    };
    return table;
}

// --- OnAnimationItem ---

void OnAnimationItem::Start() { Disable(); }

// The look form does not come through here: Disable and Enable return before this test and go by
// the look flags instead.
bool OnAnimationItem::Changes() const { return _naming == SlotNaming::Hat ? _postman : _man1; }

void OnAnimationItem::Disable()
{
    if (_naming == SlotNaming::Looks) {
        if (!_looks) return;
        for (auto& look : _looks->looks)
            if (this->*look.flag)
                for (const char* key : look.keys) StartRoutine(SetSlotVisibility(key, false));
        return;
    }
    if (!Changes()) return;
    if (_naming == SlotNaming::Hat) {
        // In this naming the four keys share the same ten slots, so one key hides them all.
        StartRoutine(SetSlotVisibility("hear", false));
        return;
    }
    for (auto& k : kKeys) StartRoutine(SetSlotVisibility(k.key, false));
}

void OnAnimationItem::Enable(const std::string& key)
{
    // The clip plays before the key is checked, so it sounds even when no slot changes.
    if (auto* sound = _soundController.Get()) sound->Play(0);
    if (_naming == SlotNaming::Looks) {
        // A key in two sets of a person's flags is changed twice.
        if (!_looks) return;
        for (auto& look : _looks->looks)
            if (this->*look.flag)
                for (const char* k : look.keys)
                    if (key == k) StartRoutine(SetSlotVisibility(key, true));
        return;
    }
    if (!Changes() || !FindKey(key)) return;
    // SlotNames gives the hat slots for "rubaha" too, so without this test a shirt would show the
    // hat.
    if (_naming == SlotNaming::Hat && key != "hear") return;
    StartRoutine(SetSlotVisibility(key, true));
}

std::vector<std::string> OnAnimationItem::SlotNames(const std::string& itemName) const
{
    std::vector<std::string> names;
    if (_naming == SlotNaming::Looks) {
        const auto* group = _looks ? _looks->Find(itemName) : nullptr;
        if (!group) return names;
        for (int k = 1; k <= group->last; ++k)
            names.push_back("wear_" + std::to_string(group->group) + "_" + std::to_string(k));
        return names;
    }
    const auto* key = FindKey(itemName);
    if (!key) return names;
    // Ten names are made however many the skeleton has; SetSlotVisibility passes over the rest
    // silently in this form.
    for (int k = 1; k <= 10; ++k) {
        if (_naming == SlotNaming::Hat)
            names.push_back("hat_" + std::to_string(k));
        else if (_word)
            names.push_back(key->wordPrefix + std::to_string(k));
        else
            names.push_back("wear_" + std::to_string(key->number) + "_" + std::to_string(k));
    }
    return names;
}

// The key is taken by value because the routine goes on after the caller's string may be gone.
engine::Routine OnAnimationItem::SetSlotVisibility(std::string itemName, bool visible)
{
    co_await engine::WaitForSeconds{_timeWait};
    // Tested after the wait, so the value `_item` has by then decides.
    if (_item != (_naming == SlotNaming::Hat ? "hat" : "wear")) co_return;
    auto* graphic = _skeletonAnimation.Get();
    auto* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
    if (!skeleton) {
        if (_naming == SlotNaming::Looks) engine::Log::Warning("OnAnimationItem: " + GetSceneObject()->Name() + " has no skeleton; nothing worn");
        co_return;
    }
    if (_naming == SlotNaming::Looks && visible && itemName == "sapog" && _looks && _looks->bareFeet) TryTurnOffToes();
    for (const auto& name : SlotNames(itemName)) {
        if (auto* slot = skeleton->FindSlot(name)) {
            slot->SetAlpha(visible ? 1.0f : 0.0f);
            continue;
        }
        // The look tables name every slot a key should change: a missing one is the content's
        // fault, said once per change and skipped.
        if (_naming == SlotNaming::Looks)
            engine::Log::Warning("OnAnimationItem: " + GetSceneObject()->Name() + " has no slot " + name + "; skipped");
    }
}

void OnAnimationItem::TryTurnOffToes()
{
    auto* graphic = _skeletonAnimation.Get();
    auto* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
    if (!skeleton) return;
    for (const char* name : {"unwear_4_1", "unwear_4_2"})
        if (auto* slot = skeleton->FindSlot(name)) slot->SetAlpha(0.0f);
}

// --- DestroyItem ---

void DestroyItem::Awake() { _collider2D = GetComponent<engine::Collider2D>(); }

void DestroyItem::Destroy()
{
    _destroy = true;
    if (auto* own = _collider2D.Get()) own->SetEnabled(false);
    if (_putOn == PutOn::AtOnce) {
        SetEnabled(false);
        engine::Object::Destroy(GetSceneObject());
        return;
    }
    DestroyObj();
}

void DestroyItem::DestroyObj()
{
    auto* end = _endPosition.Get();
    if (!end) {
        engine::Log::Warning("DestroyItem: " + GetSceneObject()->Name() + " has no place on a person; not worn");
        return;
    }
    if (_putOn == PutOn::MoveThenHide) {
        // The piece may be destroyed during the move, so the callback holds a Ref and checks it
        // again.
        engine::Ref<DestroyItem> self = this;
        engine::DOMove(GetTransform(), end->Position(), 0.3f).OnComplete([self] {
            auto* put = self.Get();
            if (!put) return;
            if (auto* person = put->_onAnimationItem.Get()) person->Enable(put->_nameAnim);
            put->SetEnabled(false);
            if (auto* flight = put->flightAnimation.Get()) flight->InitHint();
            put->StartRoutine(put->Wait());
        });
        return;
    }
    // No callback here: Update watches the distance and puts the piece on, while the marker goes
    // off when the move's 0.3 s are over.
    engine::DOMove(GetTransform(), end->Position(), 0.3f);
    engine::Ref<engine::SceneObject> marker = end->GetSceneObject();
    engine::Tweens::DelayedCall(0.3f, [marker] {
        if (auto* m = marker.Get()) m->SetActive(false);
    }, false);
}

engine::Routine DestroyItem::Wait()
{
    // The piece stays active for the rest of this frame, after the person has been told to wear
    // it.
    co_await engine::WaitForEndOfFrame{};
    GetSceneObject()->SetActive(false);
}

void DestroyItem::Update()
{
    if (!_destroy || _putOn != PutOn::MoveAndShrink) return;
    auto* end = _endPosition.Get();
    if (!end) return;
    const auto a = GetTransform()->Position();
    const auto b = end->Position();
    // Depth is left out of the distance. The piece counts as arrived just before the move ends.
    if (engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}) >= 5) return;
    if (auto* person = _onAnimationItem.Get()) person->Enable(_nameAnim);
    // Stops further updates, so Enable is not called again for the same piece.
    SetEnabled(false);
    if (auto* target = _object.Get()) {
        engine::Ref<engine::SceneObject> ref = target;
        engine::DOScale(target->GetTransform(), 0.0f, 0.2f).OnComplete([ref] {
            if (auto* t = ref.Get()) engine::Object::Destroy(t);
        });
    }
    engine::Object::Destroy(GetSceneObject());
}

} // namespace GameContents::DressUpBase
