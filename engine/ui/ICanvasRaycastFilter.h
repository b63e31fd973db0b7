#pragma once
#include "engine/core/Vector.h"

namespace engine {

class Component;

// A component that can veto a hit on the graphics below it (masks, canvas groups).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Component* eventCamera) const = 0;
};

} // namespace engine
