#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/core/Event.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Camera.h"

#include <optional>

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
    // At the piece's screen depth: the pointer that holds the piece (interface pointer input),
    // else the first touch; the screen origin without either.
    engine::Vector3 GetTouchPointAsWorldPoint();
    // Whether the module's pieces take their input from the interface event system.
    bool UsesUiPointer();

    // The screen position of the pointer that holds the piece (interface pointer input).
    std::optional<engine::Vector2> _heldPointer;
    // Which pointer that is: only its own drag steps move the held point.
    int _heldPointerId = -1;

    float _mZCoordinate = 0;
    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::Collider2D> _collider2D;
    bool _dragged = false;
    bool _blocked = false;
};

} // namespace GameContents::Toolkit
