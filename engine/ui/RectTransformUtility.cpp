/*
 * Maps screen points onto a rectangle's plane and world points back to the screen. The hit test
 * builds on the local point, which in turn builds on the world point, so a failure in an earlier
 * step makes the later ones return false. Output parameters are meaningful only after a true
 * result.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/input/ScreenProjection.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Component* camera, Vector3& worldPoint)
{
    if (!rect) return false;
    // Two points at depths 0 and 1 define the ray. Without a camera they are used as world points,
    // so the ray runs along z.
    Vector3 origin{screenPoint.x, screenPoint.y, 0}, far{screenPoint.x, screenPoint.y, 1};
    if (camera) {
        ScreenProjection::ScreenToWorld(camera, {screenPoint.x, screenPoint.y, 0}, origin);
        ScreenProjection::ScreenToWorld(camera, {screenPoint.x, screenPoint.y, 1}, far);
    }
    Vector3 dir = far - origin;
    Vector3 normal = rect->Rotation() * Vector3::Forward();
    float denom = Vector3::Dot(dir, normal);
    // The ray runs along the plane, so there is no single meeting point and the division below
    // would blow up.
    if (std::fabs(denom) < 1e-8f) return false;
    // t counts in lengths of dir and is not limited to 0..1: from z 0 towards z 1, an unrotated
    // plane at z 5 gives t = 5.
    float t = Vector3::Dot(rect->Position() - origin, normal) / denom;
    worldPoint = origin + dir * t;
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Component* camera, Vector2& localPoint)
{
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 scale = rect->LossyScale();
    // Scaled to nothing across, a rectangle has no points (its matrix has no inverse, which
    // would put every screen point inside it).
    if (std::fabs(scale.x) < 1e-12f || std::fabs(scale.y) < 1e-12f) return false;
    if (std::fabs(scale.z) < 1e-12f) {
        // A rectangle flattened in depth (scaled to z 0) has no inverse matrix either; its plane
        // still maps through its x and y axes.
        Vector3 along = Quaternion::Inverse(rect->Rotation()) * (world - rect->Position());
        localPoint = {along.x / scale.x, along.y / scale.y};
        return true;
    }
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Component* camera,
                                                        Vector4 padding)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    Rect r = rect->GetRect();
    // A local x range of 0 to 100 with padding.x 10 and padding.z 20 accepts 10 to 80, both ends
    // included. Padding wider than the rectangle leaves no point inside.
    float x0 = r.XMin() + padding.x, y0 = r.YMin() + padding.y, x1 = r.XMax() - padding.z, y1 = r.YMax() - padding.w;
    return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Component* camera, Vector3 worldPoint)
{
    if (!camera) return {worldPoint.x, worldPoint.y};
    Vector3 s;
    ScreenProjection::WorldToScreen(camera, worldPoint, s);
    return {s.x, s.y};
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform* rect, const Component* camera)
{
    auto c = rect->WorldCorners();
    // Opposite corners are averaged in world space before projecting, as perspective would shift a
    // middle taken on the screen.
    Vector3 mid = (c[0] + c[2]) * 0.5f;
    return WorldToScreenPoint(camera, mid);
}

} // namespace engine
