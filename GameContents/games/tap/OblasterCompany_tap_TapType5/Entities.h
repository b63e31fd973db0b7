#pragma once
#include "GameContents/kits/tap_kit/Entity.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::OblasterCompany_tap_TapType5 {

// A skeleton-animated canvas object of the field (the holes' covers); it takes no touches.
class RigboneEntity : public TapKit::Entity {
public:
    explicit RigboneEntity(engine::SceneObject* view);
    void Deploy(engine::Vector3 position, engine::Transform* parent) override { DeployUnder(position, parent); }
    engine::SkeletonGraphic* Graphic() const;
    // Plays `animation` once on track 0 (logged and skipped when the skeleton lacks it).
    engine::TrackEntryPtr PlayOnce(const std::string& animation, int track = 0, bool loop = false);
};

// An item that pops up out of a hole: "wait" in the hole, "up" then "idle" while up, "tap" or
// "down" on the way back, and then "wait" again and OnHide. A new pop-up while it goes down
// keeps it up.
class Item : public RigboneEntity {
public:
    Item(engine::SceneObject* view, RigboneEntity* cover);

    bool isSpawned = false;
    engine::Event<Item*> OnHide;

    RigboneEntity* Cover() const { return _cover; }
    void Deploy(engine::Vector3 position, engine::Transform* parent) override;
    void Destroy() override;
    virtual void Tap();
    void ShowUp(int index);
    void Hide();
    void Idle();
    virtual void Wait();
    // The current animation on track 0, for the game's tests.
    std::string Animation(int track = 0) const;

protected:
    void SetInput(bool on);
    // Plays once and calls `next` at its end, unless another registration has come since.
    void PlayThen(const std::string& animation, int track, void (Item::*next)());
    void Unregister() { ++_registration; }

    engine::Ref<engine::SkeletonGraphic> _animation;
    engine::TrackEntryPtr _currentTrack;
    RigboneEntity* _cover = nullptr;
    int _registration = 0;
};

// A letter ship: a tap shows a random letter in its bubble and says it, then it goes back.
class CharItem : public Item {
public:
    using Item::Item;
    std::vector<engine::AudioClipPtr> LetterSounds;

    void Tap() override;
    void ShowBubble();
    void Wait() override;
    // The letter of the last tap (0 for a), for the game's tests.
    int Letter() const { return _letter; }

private:
    int _letter = -1;
};

} // namespace GameContents::OblasterCompany_tap_TapType5
