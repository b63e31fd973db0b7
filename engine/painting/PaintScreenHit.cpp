/*
 * Follows the pointer through a stroke and places brush hits along its way, and holds the small
 * activation steps of Paintable and MaterialCloner. Update starts, continues or ends the stroke
 * and calls HitScreen, which casts the ray and passes the hit point to the active brushes. _last
 * carries the position of the latest hit from frame to frame.
 */
#include "engine/painting/PaintScreenHit.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/painting/Paintable.h"

#include <algorithm>
#include <cmath>

namespace engine {

Camera* PaintScreenHit::GetCamera() const { return _camera ? _camera.Get() : Camera::Main(); }
void PaintScreenHit::SetCamera(Camera* camera) { _camera = camera; }

bool PaintScreenHit::HitScreen(Vector2 screenPoint)
{
    Camera* cam = GetCamera();
    if (!cam) return false;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0}), hit, Physics::Infinity, _layers))
        return false;
    for (auto* brush : GetComponents<PaintBrush>())
        if (brush->IsActiveAndEnabled()) brush->PaintAt(hit.point);
    return true;
}

void PaintScreenHit::OnEnable() { _pressedAtEnable = Input::GetMouseButtonDown(0); }

void PaintScreenHit::Update()
{
    Vector2 pos = Vector2(Input::MousePosition());
    const bool pressed = Input::GetMouseButtonDown(0) || (_pressedAtEnable && Input::GetMouseButton(0));
    // Cleared on the first Update, so a button held since enabling starts one stroke, not one per
    // frame.
    _pressedAtEnable = false;
    if (pressed) {
        _down = !_startFilter || _startFilter(pos);
        if (!_down) return;
        // Stored before the first hit, so that undo brings back the picture from before the
        // stroke.
        if (_storeStates) PaintStateManager::StoreAllStates();
        HitScreen(pos);
        _last = pos;
        return;
    }
    if (!_down) return;
    if (!Input::GetMouseButton(0)) {
        _down = false;
        return;
    }
    if (_frequency == Frequency::OnceEveryFrame) {
        HitScreen(pos);
        _last = pos;
        return;
    }
    float spacing = _interval;
    if (_frequency == Frequency::ScaledPixelInterval) spacing *= std::max(0.1f, Screen::Dpi() / 160.0f);
    Vector2 delta = pos - _last;
    float distance = delta.Magnitude();
    // At spacing 10, a 35 pixel move gives 3 hits and leaves _last at 30; the other 5 pixels count
    // towards the next frame. A 600 pixel move with limit 30 gives 30 hits 20 apart.
    int steps = int(distance / spacing);
    if (steps <= 0) return;
    Vector2 dir = delta / distance;
    int n = std::min(steps, _hitLimit);
    // With more steps than the limit the hits spread over the whole way.
    float stride = steps > n ? distance / float(n) : spacing;
    for (int i = 1; i <= n; ++i) HitScreen(_last + dir * (stride * float(i)));
    _last = _last + dir * (stride * float(n));
}

void Paintable::Activate()
{
    for (auto* p : GetComponents<PaintableTexture>()) p->Activate();
}

void MaterialCloner::Clone()
{
    if (_done) return;
    if (auto* r = GetComponent<Renderer>()) {
        r->GetMaterial();
        // Without a renderer _done stays false, so a later call tries again.
        _done = true;
    }
}

} // namespace engine
