/*
 * Turns simulated input into InputEvent records and appends them to the queue of whichever
 * InputState is current at the time of the call; the polled state is not touched here. Gestures
 * such as taps, drags and key strokes are built from the single-event calls, with frame breaks
 * queued between their steps. Calls that take an object name resolve it to a screen point first
 * and queue nothing when that fails. The list of resolvers is shared by the whole process and
 * guarded by a mutex, unlike the events, which belong to one InputState.
 */
#include "engine/input/InputSimulator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/input/InputState.h"
#include "engine/input/ScreenProjection.h"

#include <algorithm>
#include <mutex>

namespace engine {

using detail::InputEvent;
using detail::InputState;

namespace {
using Kind = InputEvent::Kind;

// Builds the flat event record for the calls below. Fields a kind does not use keep their
// defaults, and axis and button names travel in `text`, the same field that carries typed
// characters.
void Queue(Kind kind, int id = 0, Vector2 point = {}, KeyCode key = KeyCode::None, std::string text = {}, float value = 0)
{
    InputEvent e;
    e.kind = kind;
    e.id = id;
    e.point = point;
    e.key = key;
    e.text = std::move(text);
    e.value = value;
    InputState::Current().Queue(std::move(e));
}

struct Resolver {
    int id;
    int priority;
    InputSimulator::ScreenPointResolver function;
};

// Process-wide, like the modules that add them.
std::mutex g_resolverMutex;
// Kept sorted from highest to lowest priority by AddScreenPointResolver, so ScreenPointOf can
// simply walk it from the front.
std::vector<Resolver> g_resolvers;
// Only ever counts up, so the id of a removed resolver is not handed out again and a late removal
// cannot hit a newer one.
int g_nextResolver = 1;

SceneObject* FindActive(const std::string& name)
{
    SceneObject* obj = SceneObject::Find(name);
    if (!obj) Log::Error("InputSimulator: no active object named \"" + name + "\"");
    return obj;
}
} // namespace

void InputSimulator::TouchDown(int fingerId, Vector2 p) { Queue(Kind::TouchDown, fingerId, p); }
void InputSimulator::TouchMove(int fingerId, Vector2 p) { Queue(Kind::TouchMove, fingerId, p); }
void InputSimulator::TouchUp(int fingerId) { Queue(Kind::TouchUp, fingerId); }
void InputSimulator::TouchCancel(int fingerId) { Queue(Kind::TouchCancel, fingerId); }
void InputSimulator::MouseMove(Vector2 p) { Queue(Kind::MouseMove, 0, p); }
void InputSimulator::MouseDown(int button) { Queue(Kind::MouseDown, button); }
void InputSimulator::MouseUp(int button) { Queue(Kind::MouseUp, button); }
void InputSimulator::MouseScroll(Vector2 delta) { Queue(Kind::MouseScroll, 0, delta); }
void InputSimulator::KeyDown(KeyCode key) { Queue(Kind::KeyDown, 0, {}, key); }
void InputSimulator::KeyUp(KeyCode key) { Queue(Kind::KeyUp, 0, {}, key); }

void InputSimulator::KeyPress(KeyCode key)
{
    KeyDown(key);
    NextFrame();
    KeyUp(key);
}

void InputSimulator::TypeText(const std::string& text) { Queue(Kind::Text, 0, {}, KeyCode::None, text); }

// The up events follow the break with no break after them, so they join the batch of whatever is
// queued next. TypeKeys("ab") queues A down, "a", break, A up, B down, "b", break, B up. With
// Shift, the modifier goes down before the key and is released after it, so it is held for the
// whole stroke.
void InputSimulator::KeyStroke(KeyCode key, const std::string& text, bool shift)
{
    if (key == KeyCode::None) {
        if (!text.empty()) TypeText(text);
        // The break is needed here too, or the text of several keyless characters would pile up in
        // a single frame.
        NextFrame();
        return;
    }
    if (shift) KeyDown(KeyCode::LeftShift);
    KeyDown(key);
    if (!text.empty()) TypeText(text);
    NextFrame();
    KeyUp(key);
    if (shift) KeyUp(KeyCode::LeftShift);
}

void InputSimulator::TypeKeys(const std::string& text)
{
    for (char32_t c : Utf8::Decode(text)) {
        // A character without a key comes back as KeyCode::None, which makes KeyStroke send its
        // text alone.
        CharacterKey k = KeyForCharacter(c);
        // Return and Backspace edit through their keys; their text would repeat the edit.
        const bool edits = k.key == KeyCode::Return || k.key == KeyCode::Backspace || k.key == KeyCode::Tab;
        KeyStroke(k.key, edits ? std::string() : Utf8::Encode(c), k.shift);
    }
}
void InputSimulator::KeyboardKey(KeyboardAction action) { Queue(Kind::KeyboardKey, int(action)); }
void InputSimulator::SetAxis(const std::string& name, float value) { Queue(Kind::AxisSet, 0, {}, KeyCode::None, name, value); }
void InputSimulator::ClearAxis(const std::string& name) { Queue(Kind::AxisClear, 0, {}, KeyCode::None, name); }
void InputSimulator::ButtonDown(const std::string& name) { Queue(Kind::ButtonDown, 0, {}, KeyCode::None, name); }
void InputSimulator::ButtonUp(const std::string& name) { Queue(Kind::ButtonUp, 0, {}, KeyCode::None, name); }

// The count travels inside one FrameBreak event, so NextFrame(3) adds one to PendingCount, not
// three. Zero or a negative count queues nothing.
void InputSimulator::NextFrame(int frames)
{
    if (frames > 0) Queue(Kind::FrameBreak, frames);
}

void InputSimulator::Tap(Vector2 p, int fingerId)
{
    TouchDown(fingerId, p);
    NextFrame();
    TouchUp(fingerId);
}

void InputSimulator::Drag(Vector2 from, Vector2 to, int steps, int fingerId) { DragThrough({from, to}, steps, fingerId); }

// From (0,0) to (10,0) in 5 steps this queues the down, moves to x = 2, 4, 6, 8 and 10, each
// behind its own break, then a last break and the up: 13 events. A single point has no legs and
// becomes a plain tap; no points queue nothing.
void InputSimulator::DragThrough(const std::vector<Vector2>& points, int steps, int fingerId)
{
    if (points.empty()) return;
    // Keeps the division by `steps` below valid and gives each leg at least the move to its end.
    steps = std::max(1, steps);
    TouchDown(fingerId, points.front());
    for (size_t leg = 1; leg < points.size(); ++leg)
        for (int i = 1; i <= steps; ++i) {
            NextFrame();
            TouchMove(fingerId, Vector2::LerpUnclamped(points[leg - 1], points[leg], float(i) / float(steps)));
        }
    NextFrame();
    TouchUp(fingerId);
}

void InputSimulator::Click(Vector2 p, int button)
{
    // The move has to be queued before the press, so that the button goes down at `p` and not
    // where the mouse was before.
    MouseMove(p);
    MouseDown(button);
    NextFrame();
    MouseUp(button);
}

bool InputSimulator::ScreenPointOf(SceneObject* object, Vector2& point)
{
    if (!object) return false;
    // The list is copied under the lock and called without it, because a resolver that adds or
    // removes resolvers would otherwise lock the same non-recursive mutex twice. A resolver
    // removed on another thread meanwhile may therefore still be asked once.
    std::vector<Resolver> resolvers;
    {
        std::lock_guard lock(g_resolverMutex);
        resolvers = g_resolvers;
    }
    // The first resolver to return true decides the point. Whatever a declining one wrote to
    // `point` is overwritten by a later answer or by the camera projection.
    for (auto& r : resolvers)
        if (r.function && r.function(object, point)) return true;
    Vector3 screen;
    ScreenProjection::WorldToScreen(nullptr, object->GetTransform()->Position(), screen);
    point = {screen.x, screen.y};
    return true;
}

bool InputSimulator::ScreenPointOf(const std::string& objectName, Vector2& point)
{
    SceneObject* obj = FindActive(objectName);
    return obj && ScreenPointOf(obj, point);
}

// The point is worked out now, when the event is queued, not when it is applied. An object that
// moves in between is not followed; this holds for the other named calls as well.
bool InputSimulator::TouchDownOn(int fingerId, const std::string& name)
{
    Vector2 p;
    if (!ScreenPointOf(name, p)) return false;
    TouchDown(fingerId, p);
    return true;
}

bool InputSimulator::TouchMoveTo(int fingerId, const std::string& name)
{
    Vector2 p;
    if (!ScreenPointOf(name, p)) return false;
    TouchMove(fingerId, p);
    return true;
}

bool InputSimulator::TapOn(const std::string& name, int fingerId)
{
    Vector2 p;
    if (!ScreenPointOf(name, p)) return false;
    Tap(p, fingerId);
    return true;
}

bool InputSimulator::DragTo(const std::string& fromObject, const std::string& toObject, int steps, int fingerId)
{
    Vector2 a, b;
    // Both ends are resolved before anything is queued, so a missing target cannot leave a finger
    // down halfway through a drag.
    if (!ScreenPointOf(fromObject, a) || !ScreenPointOf(toObject, b)) return false;
    Drag(a, b, steps, fingerId);
    return true;
}

bool InputSimulator::MouseMoveTo(const std::string& name)
{
    Vector2 p;
    if (!ScreenPointOf(name, p)) return false;
    MouseMove(p);
    return true;
}

bool InputSimulator::ClickOn(const std::string& name, int button)
{
    Vector2 p;
    if (!ScreenPointOf(name, p)) return false;
    Click(p, button);
    return true;
}

int InputSimulator::AddScreenPointResolver(ScreenPointResolver resolver, int priority)
{
    std::lock_guard lock(g_resolverMutex);
    int id = g_nextResolver++;
    g_resolvers.push_back({id, priority, std::move(resolver)});
    // The sort must be stable so that resolvers of equal priority are asked in the order they were
    // added: priorities 0, 5, 0 with ids 1, 2, 3 end up as 2, 1, 3.
    std::stable_sort(g_resolvers.begin(), g_resolvers.end(), [](const Resolver& a, const Resolver& b) { return a.priority > b.priority; });
    return id;
}

// An id that is not in the list removes nothing.
void InputSimulator::RemoveScreenPointResolver(int id)
{
    std::lock_guard lock(g_resolverMutex);
    std::erase_if(g_resolvers, [id](const Resolver& r) { return r.id == id; });
}

int InputSimulator::PendingCount() { return InputState::Current().PendingCount(); }
void InputSimulator::ClearPending() { InputState::Current().ClearPending(); }

} // namespace engine
