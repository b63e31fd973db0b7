#pragma once
#include "engine/core/LayerMask.h"
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Camera;

// Lets the interface event system reach objects with 2D colliders: put it on a camera's
// object (the main camera when that object has none). Hits come nearest first and carry the
// sorting layer and order of a sprite renderer on the hit object, so they order against the
// canvases like the drawing does.
class Physics2DRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Component* EventCamera() const override;
    int EventMask() const { return _eventMask; }
    void SetEventMask(int mask) { _eventMask = mask; }

    template <class V>
    void Fields(V& v)
    {
        v("_eventMask", _eventMask);
    }
    const char* TypeName() const override { return "Physics2DRaycaster"; }

protected:
    Camera* Cam() const;

private:
    int _eventMask = LayerMask::AllLayers;
};

// The same for 3D colliders (mesh colliders).
class PhysicsRaycaster : public Physics2DRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    const char* TypeName() const override { return "PhysicsRaycaster"; }
};

} // namespace engine
