#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/UIEvent.h"

#include <memory>

namespace GameContents::DressUpBase {

class CursorHit;

// A clothes item on the shelf: dragged onto the person, it is right on its own target
// collider, wrong on any other collider but a "Human" one, and goes home from anywhere else.
class Controll : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::ITriggerHandler2D {
public:
    engine::Ref<engine::Transform> _transform;
    engine::UIEvent<> OnRight, OnFall;
    engine::Vector3 _scale;
    int _layer = 0;
    bool _useFixScale = false;
    float _fixScale = 0;
    engine::Ref<engine::Collider2D> _collider2D;
    engine::Ref<CursorHit> cursorHit;
    std::shared_ptr<engine::Sprite> _image;
    bool _tap = false;
    bool _check = false;
    bool _tapUp = false;
    bool _drag = false;
    bool _fly = false;
    std::shared_ptr<engine::Sprite> _imageStart;
    engine::Vector3 _scaleStart{1, 1, 1};
    float _fitToPersonScaleMult = 1;
    float _standartHeight = 0;
    bool _stopDrag = false;

    template <class V>
    void Fields(V& v)
    {
        v("_transform", _transform)("OnRight", OnRight)("OnFall", OnFall)("_scale", _scale)("_layer", _layer)(
            "_useFixScale", _useFixScale)("_fixScale", _fixScale)("_collider2D", _collider2D)("cursorHit", cursorHit)(
            "_image", _image)("_tapUp", _tapUp)("_scaleStart", _scaleStart)("_fitToPersonScaleMult", _fitToPersonScaleMult);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    virtual void Right();
    virtual void Fall();
    virtual void DownAnim();
    void ReturnToScaleForShelf();
    // What the end of a wrong-drop shake does to the item once its flags are cleared: in the
    // reference and levels missions it goes back to the shelf (rescaled when `rescale`).
    virtual void AfterShake(bool rescale);
    // The return that each frame step starts once the item is free: home picture, shelf scale
    // (once grown in), back to its spot.
    void ReturnToShelf();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite);
    engine::Tween _selectScaleTween;
    engine::Vector2 _dragOffset;
};

// The wrong-drop shake: a turn right, left and back, then home.
class AnimationItem : public engine::Behaviour {
public:
    float _timeVibro = 0.1f;
    engine::Vector3 _turnRight, _turnLeft, startPosition;
    engine::Ref<Controll> _controll;
    bool _start = false;
    // The later missions only clear the item's flags when the shake ends.
    bool _releasesLockAndScale = true;

    template <class V>
    void Fields(V& v)
    {
        v("_timeVibro", _timeVibro)("_turnRight", _turnRight)("_turnLeft", _turnLeft)("startPosition", startPosition);
    }

    void Wrong();
    void Back();

protected:
    void Start() override;

private:
    engine::Routine ShakeGuardCrtn();
};

} // namespace GameContents::DressUpBase
