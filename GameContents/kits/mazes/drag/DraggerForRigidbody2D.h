#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Event.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::Mazes {

// The drag mazes' dragger: it steers the character's physics body toward the finger by its
// velocity, so the walls stop it and it slides along them. The finger is read every frame
// (the walker) or on each drag event (the picture), as the module's drag form says.
class DraggerForRigidbody2D : public Toolkit::ToolkitBehaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler,
                              public engine::IDragHandler {
public:
    float speed = 5;        // world units per second
    float smoothTime = 0.1f; // seconds to catch up with a change of direction
    engine::Ref<engine::Transform> target;

    template <class V>
    void Fields(V& v)
    {
        v("speed", speed)("smoothTime", smoothTime)("target", target);
    }

    engine::Event<engine::Vector3> OnDownAction, OnUpAction, OnDragAction;

    void Init();
    void Disable();
    engine::Vector3 GetTouchPointAsWorldPoint();
    void InnerUp();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    bool IsDragged() const { return dragged; }
    void ClearExit() { hasExit = false; }
    engine::Vector2 TouchPosition() const { return touchPosition; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 BodyPosition() const;
    void Down();
    void FollowFinger();
    bool ReadsEveryFrame();

    engine::Vector2 touchPosition;
    engine::Vector2 rigidbodyPosition;
    engine::Vector2 targetVelocity;
    engine::Vector3 velocity;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Ref<engine::Collider2D> collider2D;
    float mZCoordinate = 10;
    engine::Ref<engine::Camera> cam;
    bool dragged = false;
    bool hasExit = false;
};

} // namespace GameContents::Mazes
