#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <functional>

namespace engine {

class Component;
class Engine;

// Raises the IMouseHandler callbacks on colliders (2D and 3D) under the pointer through the
// main camera, once a frame in the event-system step. The pointer is the input's mouse, which
// the first touch drives too; tests may give their own source. While the interface's pointer
// modal is up (UiRuntime::pointerModal) no collider is under the pointer. One per engine, made
// by the first collider.
class MouseEventSystem {
public:
    struct Pointer {
        bool present = false; // a mouse or a touch is there to point
        Vector2 position;
        bool down = false; // went down this frame
        bool held = false;
        bool up = false;   // went up this frame
    };
    using PointerSource = std::function<Pointer()>;

    explicit MouseEventSystem(Engine& engine);
    ~MouseEventSystem();
    MouseEventSystem(const MouseEventSystem&) = delete;
    MouseEventSystem& operator=(const MouseEventSystem&) = delete;

    static MouseEventSystem& Get();

    // Null restores the input's mouse.
    void SetPointerSource(PointerSource source);
    // The collider component nearest the camera under a screen point (2D colliders in the
    // plane of their transform, 3D colliders on their surface), or null.
    static Component* ColliderAt(Vector2 screenPoint);
    // The object the pointer is over and the one that took the last press (null when none).
    Component* Hovered() const { return _hover.Get(); }
    Component* Pressed() const { return _pressed.Get(); }

    void Process();

private:
    Engine& _engine;
    int _callback = 0;
    PointerSource _source;
    Ref<Component> _hover;
    Ref<Component> _pressed;
};

} // namespace engine
