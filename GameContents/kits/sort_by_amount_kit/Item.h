#pragma once
#include "GameContents/kits/tap_kit/Entity.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>

namespace engine {
class SkeletonGraphic;
class Sprite;
} // namespace engine

namespace GameContents::SortByAmountKit {

// Something that belongs to a box by its type.
class ICountable {
public:
    virtual ~ICountable() = default;
    virtual int Type() const = 0;
};

// How a type's items move: the sport items show at 1.5 times their size, pulse to 1.6, sway
// −10°/+10° with no pause and come out of a masked holder while they are dragged.
struct ItemForm {
    float shownScale = 1.0f;
    float pulseScale = 1.05f;
    float swayAngle = 4.0f;
    bool swayLeftFirst = false;
    float swayPause = 0.3f;
    float putInScale = 0.75f;
    bool inHolder = false;
    bool tapStopsMoves = false; // a new drag stops a fly-back or put-in where it is
    // The third type's: an item shown stays blocked (not to be picked) until it is activated,
    // and a dropped one until it is home again; going into its box it shrinks to `fallScale`
    // (0.25 s) as it falls to `fallHeight` above the box's centre.
    bool blocks = false;
    float fallScale = 0.0f; // 0: it keeps its size as it falls
    float fallHeight = 50.0f;
};

class Box;
class MiniGameData;

// A draggable picture: it pops up at its home, pulses when picked, sways at a wrong box, flies
// home, or rises above its box and drops into it.
class Item : public TapKit::Entity, public ICountable {
public:
    // Moves run 0.4 s, linear.
    static constexpr TapKit::EntityMotion kMotion{0.4f, engine::Ease::Linear};

    Item(engine::SceneObject* view, std::shared_ptr<engine::Sprite> picture, int type, engine::AudioClipPtr tapSound,
         ItemForm form = {});
    // The third type's: typed, and shown only once `Init` has given it its number.
    Item(engine::SceneObject* view, int type, engine::AudioClipPtr tapSound, ItemForm form);
    ~Item() override;

    engine::Event<Item*> OnMoveComplete;

    int Type() const override { return _type; }
    engine::Vector3 StaticPosition() const { return _staticPosition; }

    // A new picture and type; the image takes rays again.
    void Init(std::shared_ptr<engine::Sprite> picture, int type);
    // The third type's: number `type`, shown as a random picture of its set (`index` is the
    // item's place in the row, which a skeletal item wears as its flag).
    virtual void Init(const MiniGameData& data, int type, int index);
    virtual void Appear();
    // The view object's name.
    std::string Name() const;
    bool IsBlocked() const { return _isBlocked; }
    void SetBlocked(bool blocked) { _isBlocked = blocked; }
    void Activate() { _isBlocked = false; }
    void TapHandler();
    void SwayOnce(std::function<void()> endAction);
    void MoveBack();
    // Into the box standing at `position`: up above it, then down into it; 0.3 s each.
    void MoveTo(engine::Vector3 position, float time);
    // The third type's: into `box`; with `isToys` it falls inside the box object and comes back
    // to its own layer before it hides. A skeletal item flies in shifted by `offset`.
    virtual void MoveTo(Box& box, float time, bool isToys, engine::Vector2 offset);
    using Entity::MoveTo;
    void MoveToHandler(std::function<void()> endAction) override;
    void Withdraw() override;
    void Destroy() override;
    float Width() const override;
    float Height() const override;

protected:
    void SetType(int type) { _type = type; }
    // Into the box at `position`; `box` (with `isToys`) takes the item while it falls.
    void PutIn(engine::Vector3 position, engine::Transform* box, bool isToys);
    // The layer the item came from before a box object took it; null when none did.
    engine::Ref<engine::Transform> _parent;
    bool _isBlocked = false;
    // Callbacks of animations and tweens that outlive the item do nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

private:
    void KillSequence();
    // The holder's image and mask, which clip the items while they rest.
    void SetHolderClips(bool on);

    ItemForm _form;
    engine::Tween _moveBackTween;

    int _type = 0;
    engine::Vector3 _staticPosition;
    engine::Sequence _sequence;
    engine::AudioClipPtr _tapSound;
    std::shared_ptr<engine::Sprite> _picture;
};

} // namespace GameContents::SortByAmountKit
