#pragma once
#include "GameContents/tap_kit/Entity.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine {
class Sprite;
}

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
};

// A draggable picture: it pops up at its home, pulses when picked, sways at a wrong box, flies
// home, or rises above its box and drops into it.
class Item : public TapKit::Entity, public ICountable {
public:
    // Moves run 0.4 s, linear.
    static constexpr TapKit::EntityMotion kMotion{0.4f, engine::Ease::Linear};

    Item(engine::SceneObject* view, std::shared_ptr<engine::Sprite> picture, int type, engine::AudioClipPtr tapSound,
         ItemForm form = {});
    ~Item() override;

    engine::Event<Item*> OnMoveComplete;

    int Type() const override { return _type; }
    engine::Vector3 StaticPosition() const { return _staticPosition; }

    // A new picture and type; the image takes rays again.
    void Init(std::shared_ptr<engine::Sprite> picture, int type);
    void Appear();
    void TapHandler();
    void SwayOnce(std::function<void()> endAction);
    void MoveBack();
    // Into the box standing at `position`: up above it, then down into it; 0.3 s each.
    void MoveTo(engine::Vector3 position, float time);
    using Entity::MoveTo;
    void MoveToHandler(std::function<void()> endAction) override;
    void Withdraw() override;
    void Destroy() override;
    float Width() const override;
    float Height() const override;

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
