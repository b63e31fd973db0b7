#pragma once
#include "engine/core/Ref.h"

#include <cstdint>

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Canvas;
class Component;
class Graphic;
class Engine;
class SceneObject;
class IRaycaster;
class EventSystem;
class LayoutGroup;
class Object;
class RectTransform;
class Selectable;

// The interface's part of the frame loop, one per engine: before the event system runs and
// after LateUpdate it fits canvases to the screen and rebuilds dirty layouts; in the Update
// phase it steps the small animations of the interface (colour fades, scale transitions).
// It also keeps the engine's lists of canvases, event systems, selectables and layout groups.
class UiRuntime {
public:
    explicit UiRuntime(Engine& engine);
    ~UiRuntime();
    UiRuntime(const UiRuntime&) = delete;
    UiRuntime& operator=(const UiRuntime&) = delete;

    // The runtime of the current engine, created on first use.
    static UiRuntime& Get();

    void UpdateCanvases();

    // Runs `step(unscaledDt, scaledDt)` once a frame until it returns false or `owner` is
    // gone. A new animation with the same owner and key replaces the running one.
    void Animate(Object* owner, const std::string& key, std::function<bool(float, float)> step);
    void StopAnimation(Object* owner, const std::string& key);
    bool IsAnimating(Object* owner, const std::string& key) const;

    // The component as a graphic or a canvas, or null: told by its kind bits, so the per-frame
    // walks over thousands of objects need no dynamic cast per component.
    Graphic* AsGraphic(Component* c) const;
    Canvas* AsCanvas(Component* c) const;

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<EventSystem>> eventSystems;
    std::vector<Ref<Selectable>> selectables;
    std::vector<Ref<LayoutGroup>> layoutGroups;
    std::vector<IRaycaster*> raycasters;
    std::vector<Ref<RectTransform>> dirtyLayoutRoots;
    bool rebuildingLayout = false;
    // The text field that opened the on-screen keyboard; only it hides it again.
    Ref<Object> keyboardOwner;
    // The text field being edited, and the last frame a key ended an edit: the keys of those
    // frames are the field's, not navigation's.
    Ref<Object> editingField;
    int fieldKeyFrame = -1;
    // A modal over the whole screen (the desktop native dialog) that takes the pointer while
    // it is active: pointer callbacks outside the event system, such as the colliders' mouse
    // callbacks, see nothing under the pointer meanwhile.
    Ref<SceneObject> pointerModal;
    bool PointerModalActive() const;
    int canvasCounter = 0;

private:
    void EventSystemPhase();
    void StepAnimations();
    struct Animation {
        Ref<Object> owner;
        std::string key;
        std::function<bool(float, float)> step;
        // A step may replace or stop its own animation while it runs.
        std::function<bool(float, float)> replacement;
        bool running = false;
        bool replaced = false;
        bool stopped = false;
    };
    Engine& _engine;
    std::uint64_t _childrenChecked = 0;
    std::vector<int> _callbacks;
    std::vector<std::shared_ptr<Animation>> _animations;
};

} // namespace engine
