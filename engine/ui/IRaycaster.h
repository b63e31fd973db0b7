#pragma once
#include "engine/ui/RaycastResult.h"

#include <climits>
#include <vector>

namespace engine {

class Component;
class SceneObject;
class PointerEventData;

// Finds what lies under a pointer for the event system. The interface's graphic ray caster is
// one; the 2D physics ray caster (objects with colliders) is another. Casters register with
// RaycasterManager while they are active.
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    // Appends the hits under eventData.position, in any order.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera component the caster looks through; null for screen-space overlay.
    virtual Component* EventCamera() const { return nullptr; }
    // Hits of casters with a higher priority come first (overlay canvases use their sorting
    // order; casters in world or camera space use INT_MIN and order by camera and sorting).
    virtual int SortOrderPriority() const { return INT_MIN; }
    virtual int RenderOrderPriority() const { return INT_MIN; }
    virtual bool IsRaycasterActive() const = 0;
    // The object the caster sits on, or null.
    virtual SceneObject* RaycasterObject() const { return nullptr; }
};

// The registered casters of the current engine, in registration order.
class RaycasterManager {
public:
    static void Add(IRaycaster* raycaster);
    static void Remove(IRaycaster* raycaster);
    static const std::vector<IRaycaster*>& Raycasters();
    static bool Contains(const IRaycaster* raycaster);
};

} // namespace engine
