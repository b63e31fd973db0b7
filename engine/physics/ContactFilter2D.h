#pragma once
#include "engine/core/LayerMask.h"

#include <limits>

namespace engine {

class Collider2D;

// Which colliders a query reports: by trigger involvement, layer and depth (the transform's
// z). A default filter skips triggers and filters nothing else; NoFilter() takes everything.
struct ContactFilter2D {
    bool useTriggers = false;
    bool useLayerMask = false;
    LayerMask layerMask = LayerMask(-1);
    bool useDepth = false;
    float minDepth = -std::numeric_limits<float>::infinity();
    float maxDepth = std::numeric_limits<float>::infinity();

    static ContactFilter2D NoFilter()
    {
        ContactFilter2D f;
        f.useTriggers = true;
        return f;
    }
    ContactFilter2D& SetLayerMask(int mask)
    {
        layerMask = mask;
        useLayerMask = true;
        return *this;
    }
    ContactFilter2D& ClearLayerMask()
    {
        useLayerMask = false;
        return *this;
    }
    ContactFilter2D& SetDepth(float min, float max)
    {
        minDepth = min;
        maxDepth = max;
        useDepth = true;
        return *this;
    }
    bool Accepts(const Collider2D& collider) const;
};

} // namespace engine
