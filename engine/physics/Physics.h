#pragma once
#include "engine/core/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/core/Bounds.h"

#include <limits>
#include <vector>

namespace engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// 3D queries against the 3D colliders (mesh colliders).
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);

    // The nearest hit; false when the ray meets nothing.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = LayerMask::DefaultRaycastLayers);
    // Every collider the ray meets (its nearest hit on each), nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = LayerMask::DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

} // namespace engine
