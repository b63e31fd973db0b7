/*
 * Moves a dropped piece of clothing to its person and shows the matching skeleton slots there.
 * Destroy starts the move, Update watches the distance, and on arrival the person's Enable fades
 * the slots in by key, after which the piece is destroyed. Slots are hidden and shown by alpha in
 * a routine that first waits _timeWait.
 */
#include "GameContents/dress_up_base/Wearing.h"

#include "GameContents/dress_up_base/Persons.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <array>

namespace GameContents::DressUpBase {

namespace {
// One clothes key with the two ways to name its slots: by number, or by word prefix when _word is
// set.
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
// Returns a pointer into the constant table, or null for an unknown key; keys must match exactly.
const ClothesKey* FindKey(const std::string& key)
{
    for (auto& k : kKeys)
        if (key == k.key) return &k;
    return nullptr;
}
} // namespace

// --- OnAnimationItem ---

void OnAnimationItem::Start() { Disable(); }

bool OnAnimationItem::Changes() const { return _naming == SlotNaming::Hat ? _postman : _man1; }

void OnAnimationItem::Disable()
{
    if (!Changes()) return;
    if (_naming == SlotNaming::Hat) {
        StartRoutine(SetSlotVisibility("hear", false));
        return;
    }
    // Each key gets its own routine, so the four waits run side by side and not one after another.
    for (auto& k : kKeys) StartRoutine(SetSlotVisibility(k.key, false));
}

void OnAnimationItem::Enable(const std::string& key)
{
    // The sound plays even when the key changes no slot.
    if (auto* sound = _soundController.Get()) sound->Play(0);
    if (!Changes() || !FindKey(key)) return;
    if (_naming == SlotNaming::Hat && key != "hear") return;
    StartRoutine(SetSlotVisibility(key, true));
}

std::vector<std::string> OnAnimationItem::SlotNames(const std::string& itemName) const
{
    std::vector<std::string> names;
    const auto* key = FindKey(itemName);
    if (!key) return names;
    for (int k = 1; k <= 10; ++k) {
        // For "rubaha" this gives "wear_2_1" to "wear_2_10", or "wear_shirt_1" to "wear_shirt_10"
        // with _word. Hat names are the same for every known key.
        if (_naming == SlotNaming::Hat)
            names.push_back("hat_" + std::to_string(k));
        else if (_word)
            names.push_back(key->wordPrefix + std::to_string(k));
        else
            names.push_back("wear_" + std::to_string(key->number) + "_" + std::to_string(k));
    }
    return names;
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
engine::Routine OnAnimationItem::SetSlotVisibility(std::string itemName, bool visible)
{
    co_await engine::WaitForSeconds{_timeWait};
    if (_item != (_naming == SlotNaming::Hat ? "hat" : "wear")) co_return;
    auto* graphic = _skeletonAnimation.Get();
    auto* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
    if (!skeleton) co_return;
    for (const auto& name : SlotNames(itemName))
        if (auto* slot = skeleton->FindSlot(name)) slot->SetAlpha(visible ? 1.0f : 0.0f);
}

// --- DestroyItem ---

void DestroyItem::Awake() { _collider2D = GetComponent<engine::Collider2D>(); }

void DestroyItem::Destroy()
{
    _destroy = true;
    if (auto* own = _collider2D.Get()) own->SetEnabled(false);
    if (_dropsAtOnce) {
        // Update must not run after this, since _destroy is already set and it would go on to
        // dress the person.
        SetEnabled(false);
        engine::Object::Destroy(GetSceneObject());
        return;
    }
    DestroyObj();
}

void DestroyItem::DestroyObj()
{
    auto* end = _endPosition.Get();
    if (!end) return;
    engine::DOMove(GetTransform(), end->Position(), 0.3f);
    engine::Ref<engine::SceneObject> marker = end->GetSceneObject();
    // Holds just the marker and not this component, which Update may destroy before the 0.3
    // seconds are over.
    engine::Tweens::DelayedCall(0.3f, [marker] {
        if (auto* m = marker.Get()) m->SetActive(false);
    }, false);
}

void DestroyItem::Update()
{
    if (!_destroy) return;
    auto* end = _endPosition.Get();
    if (!end) return;
    const auto a = GetTransform()->Position();
    const auto b = end->Position();
    // Depth is ignored, and the piece counts as arrived within 5 units, so this can come before
    // the move ends.
    if (engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}) >= 5) return;
    if (auto* person = _onAnimationItem.Get()) person->Enable(_nameAnim);
    // Keeps a further Update from dressing the person a second time.
    SetEnabled(false);
    if (auto* target = _object.Get()) {
        // The shrink outlasts this component, so its callback checks a reference of its own.
        engine::Ref<engine::SceneObject> ref = target;
        engine::DOScale(target->GetTransform(), 0.0f, 0.2f).OnComplete([ref] {
            if (auto* t = ref.Get()) engine::Object::Destroy(t);
        });
    }
    engine::Object::Destroy(GetSceneObject());
}

} // namespace GameContents::DressUpBase
