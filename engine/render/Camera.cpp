/*
 * Keeps each camera registered in the RenderWorld and converts points between screen, viewport,
 * camera and world space. Screen conversions go through viewport space, using PixelRect for the
 * pixels and the transform with the projection for the rest. Aspect, PixelRect and the projection
 * are worked out on each call, so a resized screen or a changed setting takes effect at once.
 * Drawing itself is left to the SoftwareRenderer.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/input/Screen.h"
#include "engine/render/SoftwareRenderer.h"

#include <cmath>

namespace engine {

Camera::Camera() { RenderWorld::Add(RenderWorld::Get().cameras, this); }

Camera::~Camera()
{
    // A camera may be destroyed after the engine is gone, and then there is no list to leave.
    if (Engine::HasCurrent()) RenderWorld::Remove(RenderWorld::Get().cameras, this);
}

Camera* Camera::Main()
{
    if (!Engine::HasCurrent()) return nullptr;
    for (Camera* c : RenderWorld::Get().cameras)
        if (c->IsActiveAndEnabled() && !c->IsDestroying() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras()
{
    std::vector<Camera*> out;
    if (!Engine::HasCurrent()) return out;
    // Destruction can wait until the end of the frame, so a camera already marked for it may still
    // be listed.
    for (Camera* c : RenderWorld::Get().cameras)
        if (c->IsActiveAndEnabled() && !c->IsDestroying()) out.push_back(c);
    return out;
}

Rect Camera::PixelRect() const
{
    float w = _target ? float(_target->Width()) : float(Screen::Width());
    float h = _target ? float(_target->Height()) : float(Screen::Height());
    // The two edges are clamped rather than the width, so a rect that sticks out is cut off and
    // not moved: x = -0.25 with width 0.75 covers 0 to 0.5 of the target.
    float x0 = Maths::Clamp01(_rect.x), y0 = Maths::Clamp01(_rect.y);
    float x1 = Maths::Clamp01(_rect.x + _rect.width), y1 = Maths::Clamp01(_rect.y + _rect.height);
    return Rect::MinMax(x0 * w, y0 * h, x1 * w, y1 * h);
}

float Camera::Aspect() const
{
    if (_aspect > 0) return _aspect;
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector3 Camera::ViewportToCamera(Vector3 vp) const
{
    float nx = vp.x * 2 - 1, ny = vp.y * 2 - 1;
    if (_orthographic) return {nx * _orthographicSize * Aspect(), ny * _orthographicSize, vp.z};
    // The visible half height grows with the distance, so in perspective a point with z = 0 falls
    // on the camera's own position.
    float halfH = std::tan(_fieldOfView * 0.5f * Maths::Deg2Rad) * vp.z;
    return {nx * halfH * Aspect(), ny * halfH, vp.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    Transform* t = GetTransform();
    return t->Position() + t->Rotation() * ViewportToCamera(viewport);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    Transform* t = GetTransform();
    // Undoes position and rotation only; the camera's own scale does not affect the view.
    Vector3 local = Quaternion::Inverse(t->Rotation()) * (world - t->Position());
    float halfH = _orthographic ? _orthographicSize : std::tan(_fieldOfView * 0.5f * Maths::Deg2Rad) * local.z;
    // In perspective a point level with the camera has a half height of zero, which must not
    // become the divisor. Points behind the camera keep a negative half height, which mirrors x
    // and y, and callers can tell them by their negative z.
    if (std::fabs(halfH) < 1e-12f) halfH = 1e-12f;
    float halfW = halfH * Aspect();
    return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const
{
    Rect r = PixelRect();
    // An empty pixel rect gives 0 instead of dividing by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const
{
    Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const
{
    Transform* t = GetTransform();
    if (_orthographic) {
        Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _near});
        return Ray(origin, t->Forward());
    }
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    // Starts on the near plane and points away from the camera's position, so the near distance
    // must not be zero or the ray would have no direction.
    return Ray(onNear, onNear - t->Position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

float Camera::UnitsPerPixel() const
{
    Rect r = PixelRect();
    if (r.height <= 0) return 0;
    // The full view height, at distance 1 in perspective. An orthographic size of 5 on 1000 pixels
    // gives 10 / 1000, or 0.01 units per pixel.
    float h = _orthographic ? _orthographicSize * 2 : std::tan(_fieldOfView * 0.5f * Maths::Deg2Rad) * 2;
    return h / r.height;
}

void Camera::Render() { SoftwareRenderer::Get().RenderCamera(*this); }

} // namespace engine
