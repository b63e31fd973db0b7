/*
 * Turns a pointer position into a ray from the camera and reports the colliders that ray meets as
 * raycast results, in one version for 2D colliders and one for 3D colliders. Both take the camera
 * from Cam, stop early when the pointer is outside its pixel rectangle, and append to the caller's
 * list without clearing it. The 3D class inherits the camera choice and the event mask from the 2D
 * one and replaces the query.
 */
#include "engine/physics/Physics2DRaycaster.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

Camera* Physics2DRaycaster::Cam() const
{
    if (auto* c = GetComponent<Camera>()) return c;
    return Camera::Main();
}

Component* Physics2DRaycaster::EventCamera() const { return Cam(); }

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    Camera* cam = Cam();
    if (!cam || !cam->PixelRect().Contains(eventData.position)) return;
    Ray ray = cam->ScreenPointToRay({eventData.position.x, eventData.position.y, 0});
    // A layer has to be in both masks, so an object this camera does not draw gets no pointer
    // events from it.
    int mask = cam->CullingMask() & _eventMask;
    int index = 0;
    for (const RaycastHit2D& hit : Physics2D::GetRayIntersectionAll(ray, cam->FarClipPlane(), mask)) {
        RaycastResult r;
        r.sceneObject = hit.collider->GetSceneObject();
        r.module = this;
        r.distance = hit.distance;
        r.worldPosition = ray.GetPoint(hit.distance);
        // The 2D normal fills x and y only; z is set to -1, so the vector is not unit length
        // unless x and y are both zero.
        r.worldNormal = {hit.normal.x, hit.normal.y, -1};
        r.screenPosition = eventData.position;
        r.index = float(index++);
        if (auto* sr = hit.collider->GetComponent<SpriteRenderer>()) {
            r.sortingLayer = sr->SortingLayerID();
            r.sortingOrder = sr->SortingOrder();
        }
        results.push_back(r);
    }
}

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    Camera* cam = Cam();
    if (!cam || !cam->PixelRect().Contains(eventData.position)) return;
    Ray ray = cam->ScreenPointToRay({eventData.position.x, eventData.position.y, 0});
    // _eventMask is private to the base class, hence the accessor here.
    int mask = cam->CullingMask() & EventMask();
    int index = 0;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, cam->FarClipPlane(), mask)) {
        RaycastResult r;
        r.sceneObject = hit.collider->GetSceneObject();
        r.module = this;
        r.distance = hit.distance;
        r.worldPosition = hit.point;
        r.worldNormal = hit.normal;
        r.screenPosition = eventData.position;
        r.index = float(index++);
        results.push_back(r);
    }
}

} // namespace engine
