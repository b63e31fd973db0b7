#pragma once
#include "GameContents/kits/dress_up_base/Controll.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"

#include <vector>

namespace GameContents::DressUpBase {

class DestroyItem;
class FadeInFlight;

// The two-a-turn mission's item: accepted the moment it touches its own check collider while
// dragged; released over the other check collider it falls and stays; anywhere else it goes
// back to its base point. It can be picked up only near its base point.
class TouchControll : public Controll {
public:
    static constexpr float _maxInteractableDistanceFromBasePos = 20;

    engine::Ref<engine::Collider2D> _myCheckCollider, _othersCheckCollider;
    bool _touchingMyCheckCollider = false, _touchingOthersCheckCollider = false;
    bool _listenToInput = true;
    bool _listenToDrag = false;
    bool _usingSecondSprite = false;

    template <class V>
    void Fields(V& v)
    {
        v("_myCheckCollider", _myCheckCollider)("_othersCheckCollider", _othersCheckCollider)("_transform", _transform)(
            "OnRight", OnRight)("OnFall", OnFall)("_scale", _scale)("_image", _image);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override {}
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D*) override {}
    void OnTriggerExit2D(engine::Collider2D* other) override;

    void Right() override;
    void Fall() override;
    void AfterShake(bool rescale) override;
    void ReturnToStartingPosition();
    void ScaleAsSelected();
    void ScaleAsNotSelected();
    void SetImageToSprite(const std::shared_ptr<engine::Sprite>& sprite);
    bool TooFarFromBasePointToListenToInput() const;
    bool CheckMatch() const { return _touchingMyCheckCollider; }

protected:
    void Awake() override {}
    void Start() override;
    void Update() override;

private:
    engine::Vector2 _offset;
    engine::Tween _moveToPositionTween;
    engine::Sequence _scaleSelectedSequence;
};

// The batches mission's item: follows the finger until it is within a tenth of its starting
// distance from its target, then flies there and is accepted; let go short of it, it goes home.
// It has a shelf look and a dragged look.
class ReachControll : public Controll {
public:
    std::vector<engine::Ref<engine::SceneObject>> _sceneObjects;
    std::vector<engine::Ref<engine::Collider2D>> _colliders;
    engine::Ref<FadeInFlight> flightAnimation;
    engine::Vector2 offset;
    float startDistance = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_sceneObjects", _sceneObjects)("_transform", _transform)("OnRight", OnRight)("_scale", _scale)(
            "_collider2D", _colliders)("_layer", _layer)("flightAnimation", flightAnimation)("_tapUp", _tapUp)(
            "_useFixScale", _useFixScale)("_fixScale", _fixScale);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override { _drag = false; }
    void OnTriggerEnter2D(engine::Collider2D*) override {}
    void OnTriggerStay2D(engine::Collider2D*) override {}
    void OnTriggerExit2D(engine::Collider2D*) override {}

    void Right() override;
    void DownAnim() override;
    void AfterShake(bool) override {}
    engine::Routine BackToMain(engine::Vector3 position, float duration);
    void SetFlight(FadeInFlight* flight);
    DestroyItem* GetDestroyItem() const;

protected:
    void Awake() override {}
    void Start() override;
    void Update() override {}

private:
    // Switches to look 1 (dragged) or look 0 (shelf); a short look list changes nothing.
    void ShowLook(int look);
    engine::Transform* Target() const;
};

} // namespace GameContents::DressUpBase
