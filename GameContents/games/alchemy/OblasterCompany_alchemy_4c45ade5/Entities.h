#pragma once
#include "GameContents/kits/tap_kit/Item.h"
#include "GameContents/kits/tap_kit/MiniGameData.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
struct SkeletonEvent;
class TrackEntry;
} // namespace engine

namespace GameContents::OblasterCompany_alchemy_4c45ade5::Entities {

// The shelf that holds the six items; it slides in from above.
class Shelf : public TapKit::Entity {
public:
    using Entity::Entity;
    // Shown, and moved from `position` to where it stands in 0.5 s, out-cubic.
    virtual void MoveFrom(engine::Vector3 position);
};

// One item on the shelf: dragged to its slot of the engine, swaying back from a wrong one.
// Its shelf place (Index) decides its slot: below 2 the left, else the right.
class Item : public TapKit::Item {
public:
    // Shown, and its place on the shelf kept.
    Item(engine::SceneObject* view, int shelfIndex, engine::AudioClipPtr tapSound);

    bool isComplite = false; // sits in a slot of the engine
    bool isBlocked = false;  // swaying and going back after a wrong drop

    engine::Vector3 StaticPosition() const { return _staticPosition; }

    // The press on it: its tap sound and a short swell, brought in front of the other items;
    // nothing while blocked or in a slot.
    void TapHandler();
    using TapKit::Item::MoveTo;
    // Into a slot: linearly over `time`, no longer hit by presses; OnMoveComplete on arrival.
    void MoveTo(engine::Vector3 position, float time);
    // Rotates to 4°, to −4° and back (0.4 s), then `then`.
    void SwayOnce(std::function<void()> then);
    // Back to its shelf place in 0.5 s, out-back; unblocked on arrival.
    void MoveBack();
    // Back on the shelf from a slot: grown from nothing at its place (0.2 s, out-back).
    void ReDeploy();
    void Withdraw() override;
    void Destroy() override;

private:
    void SetHittable(bool on);

    engine::Vector3 _staticPosition{};
    engine::Sequence _sequence;
    engine::AudioClipPtr _tapSound;
};

// The magic apparatus: a left and a right slot; two items in them make the result of the pair.
class Engine : public TapKit::Entity {
public:
    // Shown; children 0 and 1 give the slots (and are destroyed), child 2 is the smoke (hidden).
    Engine(engine::SceneObject* view, std::vector<Item*> items, std::shared_ptr<TapKit::MiniGameData> data);
    ~Engine() override;

    engine::Vector3 LeftSlot() const { return _leftSlot; }
    engine::Vector3 RightSlot() const { return _rightSlot; }
    bool HasLeftItem() const { return _leftItem != nullptr; }
    bool HasRightItem() const { return _rightItem != nullptr; }
    // Results shown so far, for the game's tests.
    int Results() const { return _results; }
    engine::SceneObject* Result() const { return _result.Get(); }

    // Takes the item into the slot on its side of the engine (by x); false when that slot is
    // taken. The second item starts the magic and plays `effect`.
    bool SetItem(Item* item, const engine::AudioClipPtr& effect);
    void Destroy() override;

    // The result of left item `left` with right item `right` (shelf places): 4 × left +
    // (right − 2); −1 for a pair that makes none.
    static int ResultOf(int left, int right);

private:
    void Engage();
    void Blow();
    void MagicHandler(engine::TrackEntry* entry, const engine::SkeletonEvent& event);
    void MagicComplete(engine::TrackEntry* entry);
    // Leaves the graphic's animation events.
    void Unlisten();
    void AddResult();
    void RemoveResult();
    void ShowSmoke();
    engine::SkeletonGraphic* Graphic() const;

    engine::Vector3 _leftSlot{};
    engine::Vector3 _rightSlot{};
    Item* _leftItem = nullptr;
    Item* _rightItem = nullptr;
    engine::Ref<engine::SkeletonGraphic> _smokeAnimation;
    engine::Ref<engine::SceneObject> _result;
    std::vector<Item*> _items;
    std::shared_ptr<TapKit::MiniGameData> _data;
    int _results = 0;
    bool _resultAdded = false;
};

} // namespace GameContents::OblasterCompany_alchemy_4c45ade5::Entities
