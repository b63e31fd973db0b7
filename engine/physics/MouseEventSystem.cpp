/*
 * Turns the pointer's state into mouse callbacks on the collider beneath it. The constructor hooks
 * Process into the engine's event-system phase and the destructor unhooks it. Process reads the
 * pointer, asks ColliderAt for the best hit among the 2D and 3D colliders, and compares it with
 * the remembered hover and press to choose which callbacks Send delivers. Hover is settled before
 * the buttons, so a newly entered collider gets OnMouseEnter before OnMouseDown.
 */
#include "engine/physics/MouseEventSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Camera.h"
#include "engine/core/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRuntime.h"

#include <exception>
#include <vector>

namespace engine {
namespace {
MouseEventSystem::Pointer InputPointer()
{
    MouseEventSystem::Pointer p;
    p.position = Vector2(Input::MousePosition());
    p.down = Input::GetMouseButtonDown(0);
    p.held = Input::GetMouseButton(0);
    p.up = Input::GetMouseButtonUp(0);
    // A release counts as present, because a lifted touch may leave no touch and no mouse. Without
    // it nothing would be under the pointer that frame, and OnMouseUpAsButton could not be raised.
    p.present = Input::MousePresent() || Input::TouchCount() > 0 || p.held || p.up;
    return p;
}

// Calls every enabled handler on the target's object, not just the target. The list is copied into
// refs first, since a handler may add or remove components while it runs. An exception is logged
// and the remaining handlers still get their call.
template <class Call>
void Send(Component* target, Call&& call, const char* what)
{
    if (!target) return;
    std::vector<Ref<Component>> list;
    for (auto& c : target->GetSceneObject()->Components()) list.emplace_back(c.get());
    for (auto& ref : list) {
        Component* c = ref.Get();
        auto* h = dynamic_cast<IMouseHandler*>(c);
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!h || (b && !b->IsActiveAndEnabled())) continue;
        try {
            call(h);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in ") + what + " of " + c->Name() + ": " + e.what());
        } catch (...) {
            Log::Error(std::string("Exception in ") + what + " of " + c->Name());
        }
    }
}

// Among hits at the same distance, the one drawn on top wins.
long long DrawRank(Component* c)
{
    auto* sr = c->GetComponent<SpriteRenderer>();
    long long layer = sr ? sr->SortingLayerValue() : 0, order = sr ? sr->SortingOrder() : 0;
    // The order is shifted to be non-negative and fills bits 8 to 39, so any higher layer outranks
    // any order: layer 1 with order -5 beats layer 0 with order 100. The low 8 bits stay free for
    // the caller's tie-break.
    return (layer << 40) + ((order + (1ll << 31)) << 8);
}
} // namespace

MouseEventSystem::MouseEventSystem(Engine& engine) : _engine(engine)
{
    _callback = engine.AddPhaseCallback(FramePhase::EventSystem, [this] { Process(); });
}

MouseEventSystem::~MouseEventSystem() { _engine.RemovePhaseCallback(_callback); }

MouseEventSystem& MouseEventSystem::Get() { return Engine::Current().Service<MouseEventSystem>(); }

void MouseEventSystem::SetPointerSource(PointerSource source) { _source = std::move(source); }

Component* MouseEventSystem::ColliderAt(Vector2 screenPoint)
{
    Camera* cam = Camera::Main();
    if (!cam) return nullptr;
    Rect pr = cam->PixelRect();
    if (!pr.Contains(screenPoint)) return nullptr;
    Ray ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    int mask = cam->CullingMask() & LayerMask::DefaultRaycastLayers;
    float far = cam->FarClipPlane();
    Component* best = nullptr;
    float bestDistance = 0;
    long long bestRank = 0;
    auto consider = [&](Component* c, float distance) {
        long long rank = DrawRank(c) + (c->GetInstanceID() & 0xFF);
        // Distances within 1e-5 count as equal, and then the higher rank wins.
        if (!best || distance < bestDistance - 1e-5f || (distance <= bestDistance + 1e-5f && rank > bestRank)) {
            best = c;
            bestDistance = distance;
            bestRank = rank;
        }
    };
    for (auto& hit : Physics2D::GetRayIntersectionAll(ray, far, mask)) consider(hit.collider, hit.distance);
    for (auto& hit : Physics::RaycastAll(ray, far, mask)) consider(hit.collider, hit.distance);
    return best;
}

void MouseEventSystem::Process()
{
    Pointer p = _source ? _source() : InputPointer();
    // A screen-wide modal takes the pointer: nothing beneath it is hovered or pressed.
    const UiRuntime* ui = _engine.FindService<UiRuntime>();
    const bool blocked = ui && ui->PointerModalActive();
    // With a modal up this is null, so the hovered collider gets its OnMouseExit, while an earlier
    // press still gets its drag and release.
    Component* over = p.present && !blocked ? ColliderAt(p.position) : nullptr;

    if (over != _hover.Get()) {
        Send(_hover.Get(), [](IMouseHandler* h) { h->OnMouseExit(); }, "OnMouseExit");
        _hover = over;
        Send(over, [](IMouseHandler* h) { h->OnMouseEnter(); }, "OnMouseEnter");
    } else {
        Send(over, [](IMouseHandler* h) { h->OnMouseOver(); }, "OnMouseOver");
    }

    if (p.down) {
        _pressed = over;
        Send(over, [](IMouseHandler* h) { h->OnMouseDown(); }, "OnMouseDown");
    } else if (p.up) {
        Component* pressed = _pressed.Get();
        // Cleared before the calls, so Pressed() is already null inside OnMouseUp.
        _pressed = nullptr;
        Send(pressed, [](IMouseHandler* h) { h->OnMouseUp(); }, "OnMouseUp");
        if (pressed && pressed == over) Send(pressed, [](IMouseHandler* h) { h->OnMouseUpAsButton(); }, "OnMouseUpAsButton");
    } else if (p.held) {
        Send(_pressed.Get(), [](IMouseHandler* h) { h->OnMouseDrag(); }, "OnMouseDrag");
    }
}

} // namespace engine
