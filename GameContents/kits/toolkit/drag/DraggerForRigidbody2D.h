#pragma once
#include "GameContents/kits/toolkit/drag/AbstractDragger.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::Toolkit {

// Moves a 2D physics body after the finger and reports down, drag and up; no target, no
// handler. Leaving the body during a drag ends it; coming back resumes it. Under interface
// pointer input the event system's pointer events drive it instead of its collider's callbacks,
// and it follows the pointer whose record it holds from the press to the release.
class DraggerForRigidbody2D : public AbstractDragger,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler {
public:
    float timeToTargetPosition = 0.1f;

    template <class V>
    void Fields(V& v)
    {
        v("timeToTargetPosition", timeToTargetPosition);
    }

    void Init() override;
    void Disable() override;

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // For tests: where the body is drawn to, the held pointer's point in the world.
    engine::Vector3 TouchPointInWorld() { return GetTouchPointAsWorldPoint(); }

private:
    void Enter();
    void Exit();
    void Press();
    void DragStep();
    void Lift();
    void EndDrag();
    void Hold(const engine::PointerEventData& eventData);
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    bool _hasExit = false;
};

} // namespace GameContents::Toolkit
