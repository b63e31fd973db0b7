#pragma once
#include "GameContents/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Event.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Camera.h"

namespace GameContents::Toolkit {

// Base of the drag components: the camera, the collider and the touch point in the world.
class AbstractDragger : public ToolkitBehaviour, public engine::IMouseHandler {
public:
    // Raised with the piece's position by the physics-body dragger.
    engine::Event<engine::Vector3> OnDownAction;
    engine::Event<engine::Vector3> OnUpAction;
    engine::Event<engine::Vector3> OnDragAction;

    virtual void Init() = 0;
    virtual void Disable() = 0;
    bool IsDragged() const { return _dragged; }

protected:
    // The first touch (the screen origin without one) at the piece's screen depth.
    engine::Vector3 GetTouchPointAsWorldPoint();

    float _mZCoordinate = 0;
    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::Collider2D> _collider2D;
    bool _dragged = false;
    bool _blocked = false;
};

} // namespace GameContents::Toolkit
