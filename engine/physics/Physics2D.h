#pragma once
#include "engine/core/Vector.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/core/Bounds.h"

#include <limits>
#include <span>
#include <vector>

namespace engine {

class Collider2D;

// The 2D physics world of the current engine: settings, the fixed-step simulation (run in
// every fixed step of the frame loop unless automatic simulation is off) and queries.
// Queries see the colliders where their transforms are now. Results of the list and buffer
// forms come in collider creation order, ray casts nearest first; the single-result overlap
// forms return the overlapping collider with the lowest z.
class Physics2D {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector2 Gravity();
    static void SetGravity(Vector2 g);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
    static bool QueriesStartInColliders();
    static void SetQueriesStartInColliders(bool on);
    // Exit callbacks when a touching collider is disabled or destroyed.
    static bool CallbacksOnDisable();
    static void SetCallbacksOnDisable(bool on);
    static bool AutoSimulation();
    static void SetAutoSimulation(bool on);
    static int VelocityIterations();
    static void SetVelocityIterations(int n);
    static int PositionIterations();
    static void SetPositionIterations(int n);
    static float DefaultContactOffset();
    // Runs one step now (for automatic simulation off); false when the step is not positive.
    static bool Simulate(float step);
    // Queries read transforms directly, so there is nothing to sync; kept for game code.
    static void SyncTransforms() {}

    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(Collider2D* a, Collider2D* b);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static bool IsTouching(const Collider2D* a, const Collider2D* b);

    // Overlap queries. The layer-mask forms follow QueriesHitTriggers; the filter forms take
    // the filter's rules. Buffer forms fill at most the buffer's size and return the count.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::AllLayers, float minDepth = -Infinity,
                                    float maxDepth = Infinity);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = LayerMask::AllLayers,
                                                    float minDepth = -Infinity, float maxDepth = Infinity);
    static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask = LayerMask::AllLayers,
                                    float minDepth = -Infinity, float maxDepth = Infinity);
    static int OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::span<Collider2D*> results);
    static int OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& results);

    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = LayerMask::AllLayers,
                                     float minDepth = -Infinity, float maxDepth = Infinity);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = LayerMask::AllLayers,
                                                     float minDepth = -Infinity, float maxDepth = Infinity);
    static int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                                     int layerMask = LayerMask::AllLayers, float minDepth = -Infinity,
                                     float maxDepth = Infinity);
    static int OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter, std::span<Collider2D*> results);
    static int OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                             std::vector<Collider2D*>& results);

    // A box of `size` centred on `point`, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = LayerMask::AllLayers,
                                  float minDepth = -Infinity, float maxDepth = Infinity);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = LayerMask::AllLayers, float minDepth = -Infinity,
                                                  float maxDepth = Infinity);
    static int OverlapBoxNonAlloc(Vector2 point, Vector2 size, float angle, std::span<Collider2D*> results,
                                  int layerMask = LayerMask::AllLayers, float minDepth = -Infinity,
                                  float maxDepth = Infinity);
    static int OverlapBox(Vector2 point, Vector2 size, float angle, const ContactFilter2D& filter,
                          std::span<Collider2D*> results);
    static int OverlapBox(Vector2 point, Vector2 size, float angle, const ContactFilter2D& filter,
                          std::vector<Collider2D*>& results);

    // The axis-aligned rectangle with corners a and b.
    static Collider2D* OverlapArea(Vector2 a, Vector2 b, int layerMask = LayerMask::AllLayers,
                                   float minDepth = -Infinity, float maxDepth = Infinity);
    static std::vector<Collider2D*> OverlapAreaAll(Vector2 a, Vector2 b, int layerMask = LayerMask::AllLayers,
                                                   float minDepth = -Infinity, float maxDepth = Infinity);
    static int OverlapAreaNonAlloc(Vector2 a, Vector2 b, std::span<Collider2D*> results,
                                   int layerMask = LayerMask::AllLayers, float minDepth = -Infinity,
                                   float maxDepth = Infinity);
    static int OverlapArea(Vector2 a, Vector2 b, const ContactFilter2D& filter, std::span<Collider2D*> results);
    static int OverlapArea(Vector2 a, Vector2 b, const ContactFilter2D& filter, std::vector<Collider2D*>& results);

    // Ray casts; the direction need not be unit length. A ray that starts inside a collider
    // hits it at distance 0 while QueriesStartInColliders is on, and skips it otherwise.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = LayerMask::DefaultRaycastLayers, float minDepth = -Infinity,
                                float maxDepth = Infinity);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = LayerMask::DefaultRaycastLayers,
                                                float minDepth = -Infinity, float maxDepth = Infinity);
    static int RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance = Infinity, int layerMask = LayerMask::DefaultRaycastLayers,
                               float minDepth = -Infinity, float maxDepth = Infinity);
    static int Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter,
                       std::span<RaycastHit2D> results, float distance = Infinity);
    static int Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter,
                       std::vector<RaycastHit2D>& results, float distance = Infinity);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, int layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end,
                                                 int layerMask = LayerMask::DefaultRaycastLayers);

    // A 3D ray (from a camera) against the 2D colliders, each taken in the plane z of its
    // transform; nearest along the ray first.
    static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Infinity,
                                           int layerMask = LayerMask::DefaultRaycastLayers);
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Infinity,
                                                           int layerMask = LayerMask::DefaultRaycastLayers);
};

} // namespace engine
