/*
 * Turns queued input events into a per-frame picture of touches, mouse, keys, axes and buttons,
 * which the static Input functions read. At the input phase BeginFrame clears last frame's edges,
 * applies events through Apply, lets a finger stand in for the mouse and then smooths the key
 * axes. An event that would hide an edge already set this frame stays queued, with all events
 * behind it, until the next frame. So a key pressed and released between two frames still shows
 * one frame of down and then one of up. All state lives in the InputState of the current Engine.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace detail {
namespace {
// Two taps closer than this in time and space count as a multi-tap.
constexpr double kMultiTapSeconds = 0.5;
// Scaled by the screen's density in Apply: 320 dpi gives 100 pixels. The factor never drops below
// 0.25, so the radius is at least 12.5 pixels.
constexpr float kMultiTapPixelsAt160Dpi = 50.0f;
// Smoothing of GetAxis towards the raw value, in units per second.
constexpr float kAxisSensitivity = 3.0f;
// Used when no key pulls the axis. At 60 frames a second 3 per second is 0.05 a frame, so a full
// axis takes 20 frames to return to 0.
constexpr float kAxisGravity = 3.0f;

} // namespace

InputState::InputState(Engine& engine) : _engine(engine)
{
    DefineDefaults();
    // The callback captures this, so the destructor has to remove it before the state goes away.
    _callback = engine.AddPhaseCallback(FramePhase::Input, [this] { BeginFrame(); });
}

InputState::~InputState() { _engine.RemovePhaseCallback(_callback); }

InputState& InputState::Current() { return Engine::Current().Service<InputState>(); }

void InputState::DefineDefaults()
{
    auto keys = [this](const char* name, std::vector<KeyCode> pos, std::vector<KeyCode> neg) {
        AxisDefinition a;
        a.positive = std::move(pos);
        a.negative = std::move(neg);
        axes[name] = std::move(a);
    };
    // The keys helper leaves source at its default, while the mouse axes below have a source and
    // no keys.
    keys("Horizontal", {KeyCode::RightArrow, KeyCode::D}, {KeyCode::LeftArrow, KeyCode::A});
    keys("Vertical", {KeyCode::UpArrow, KeyCode::W}, {KeyCode::DownArrow, KeyCode::S});
    axes["Mouse X"].source = AxisDefinition::Source::MouseX;
    axes["Mouse Y"].source = AxisDefinition::Source::MouseY;
    axes["Mouse ScrollWheel"].source = AxisDefinition::Source::Scroll;
    buttons["Submit"] = {KeyCode::Return, KeyCode::KeypadEnter};
    buttons["Cancel"] = {KeyCode::Escape};
    buttons["Jump"] = {KeyCode::Space};
    // Mouse codes can sit beside keys in a button; ButtonState looks them up in the mouse arrays
    // instead of the key sets.
    buttons["Fire1"] = {KeyCode::LeftControl, KeyCode::Mouse0};
    buttons["Fire2"] = {KeyCode::LeftAlt, KeyCode::Mouse1};
    buttons["Fire3"] = {KeyCode::LeftShift, KeyCode::Mouse2};
}

void InputState::BeginFrame()
{
    const double now = Time::UnscaledTime();
    // Touches that ended last frame are gone; the others rest until an event moves them.
    for (auto& t : touches)
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) _lastChange.erase(t.fingerId);
    // An ended touch stays in the list for the whole frame in which it ended, so readers can see
    // the Ended phase; it is dropped only here, one frame later.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::Zero();
        // _lastChange isn't touched for a resting finger, so its deltaTime keeps growing until it
        // moves.
        t.deltaTime = float(now - _lastChange[t.fingerId]);
    }
    // Only the one-frame edges are cleared. The held arrays and sets carry over, since they change
    // only with a down or an up.
    for (int b = 0; b < 3; ++b) down[b] = up[b] = false;
    keysDown.clear();
    keysUp.clear();
    buttonsDown.clear();
    buttonsUp.clear();
    scroll = Vector2::Zero();
    inputString.clear();
    keyboardAction = KeyboardAction::None;
    _mouseEventThisFrame = false;
    // Taken before the queue runs, so mouseDelta covers the frame's whole movement, including
    // movement from a finger.
    const Vector2 previousMouse = mouse;

    while (!_queue.empty()) {
        InputEvent& e = _queue.front();
        if (e.kind == InputEvent::Kind::FrameBreak) {
            // The id of a FrameBreak counts frames and is lowered in place. With 1 the events
            // behind it run next frame; with 2 the marker stays for one more frame and they run in
            // the frame after that.
            if (--e.id <= 0) _queue.pop_front();
            break;
        }
        // The refused event stays at the front and blocks those behind it, which keeps events in
        // the order they were queued.
        if (!Apply(e, now)) break;
        _queue.pop_front();
    }

    // The first finger doubles as the mouse unless a real mouse acted this frame.
    if (simulateMouseWithTouches && !_mouseEventThisFrame) {
        const Touch* driver = nullptr;
        for (auto& t : touches)
            if (t.fingerId == _mouseFinger) driver = &t;
        // Only a finger that begins while none is tracked may take the mouse. If a second finger
        // is already down when the first lifts, it doesn't take over, so the pointer never jumps
        // to it.
        if (!driver && _mouseFinger < 0) {
            for (auto& t : touches)
                if (t.phase == TouchPhase::Began) {
                    driver = &t;
                    break;
                }
        }
        if (driver) {
            // -1 stands for no finger, so this relies on finger ids being zero or more.
            _mouseFinger = driver->fingerId;
            mouse = driver->position;
            // A press is made only if the button isn't held already, so a finger can't add a
            // second down to a real press.
            if (driver->phase == TouchPhase::Began && !held[0]) down[0] = held[0] = true;
            if (driver->phase == TouchPhase::Ended || driver->phase == TouchPhase::Canceled) {
                if (held[0]) up[0] = true;
                held[0] = false;
                _mouseFinger = -1;
            }
        } else {
            _mouseFinger = -1;
        }
    }
    // Must follow the finger block, which may have moved the mouse.
    mouseDelta = mouse - previousMouse;

    // Smoothed axes follow the raw value at a fixed rate and jump back to 0 on reversal.
    const float dt = Time::UnscaledDeltaTime();
    for (auto& [name, axis] : axes) {
        if (axis.source != AxisDefinition::Source::Keys) continue;
        float raw = AxisRaw(name);
        if (auto it = axisOverrides.find(name); it != axisOverrides.end()) {
            // The smoothed value follows the override, so once it is cleared the axis eases on
            // from there instead of jumping.
            axis.smoothed = it->second;
            continue;
        }
        if (raw == 0) axis.smoothed = Maths::MoveTowards(axis.smoothed, 0, kAxisGravity * dt);
        else {
            // With raw at 1 and smoothed at -0.6 the product is negative, so the axis snaps to 0
            // and then climbs. Without this it would first have to work its way back through the
            // old direction.
            if (raw * axis.smoothed < 0) axis.smoothed = 0;
            axis.smoothed = Maths::MoveTowards(axis.smoothed, raw, kAxisSensitivity * dt);
        }
    }
}

// Returns true when the event is finished with, even if it changed nothing, and false when it must
// wait for the next frame. Returning false for an event that can never apply would block the queue
// for good.
bool InputState::Apply(const InputEvent& e, double now)
{
    using K = InputEvent::Kind;
    auto findTouch = [this](int id) -> Touch* {
        for (auto& t : touches)
            if (t.fingerId == id) return &t;
        return nullptr;
    };
    // A touch shows one phase per frame, so a touch with one of these phases accepts nothing more
    // until BeginFrame resets it. Moved isn't listed, which lets several moves in one frame add
    // up.
    auto changedThisFrame = [](const Touch& t) {
        return t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    };
    switch (e.kind) {
    case K::TouchDown: {
        if (Touch* t = findTouch(e.id)) {
            if (changedThisFrame(*t)) return false;
            // A second down of a finger that is already down moves it.
            t->deltaPosition += e.point - t->position;
            t->position = e.point;
            t->phase = TouchPhase::Moved;
            _lastChange[e.id] = now;
            return true;
        }
        if (!multiTouch && !touches.empty()) {
            // The finger is remembered so that its later moves and its up are swallowed as well.
            // Its up or cancel takes it out of the set.
            _ignoredFingers.insert(e.id);
            return true;
        }
        _ignoredFingers.erase(e.id);
        Touch t;
        t.fingerId = e.id;
        // rawPosition keeps the point where the finger went down; later moves change position
        // alone.
        t.position = t.rawPosition = e.point;
        t.phase = TouchPhase::Began;
        t.pressure = 1;
        const float near = kMultiTapPixelsAt160Dpi * std::max(0.25f, Screen::Dpi() / 160.0f);
        // The gap runs from the last lift to this press, and both limits are inclusive. A lift at
        // 1.0 s followed by a press nearby at 1.4 s gives a tap count of 2; a press at 1.6 s
        // starts again at 1. A negative time means there is no earlier tap to compare with.
        if (_lastTap.time >= 0 && now - _lastTap.time <= kMultiTapSeconds && Vector2::Distance(_lastTap.point, e.point) <= near)
            t.tapCount = _lastTap.count + 1;
        else
            t.tapCount = 1;
        _lastChange[e.id] = now;
        touches.push_back(t);
        return true;
    }
    case K::TouchMove: {
        if (_ignoredFingers.count(e.id)) return true;
        Touch* t = findTouch(e.id);
        if (!t) return true; // a move of a finger that is not down changes nothing
        // A move right after a down waits a frame, so Began is seen at the point of the press.
        if (changedThisFrame(*t)) return false;
        t->deltaPosition += e.point - t->position;
        t->position = e.point;
        t->phase = TouchPhase::Moved;
        t->deltaTime = float(now - _lastChange[e.id]);
        _lastChange[e.id] = now;
        return true;
    }
    case K::TouchUp:
    case K::TouchCancel: {
        // erase reports whether the finger was being ignored; if so its whole press is over and no
        // touch needs ending.
        if (_ignoredFingers.erase(e.id)) return true;
        Touch* t = findTouch(e.id);
        if (!t) return true;
        if (changedThisFrame(*t)) return false;
        t->phase = e.kind == K::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        // Only a real lift counts towards a multi-tap; a cancelled touch leaves the last tap as it
        // was.
        if (e.kind == K::TouchUp) _lastTap = {now, t->position, t->tapCount};
        return true;
    }
    case K::MouseMove:
        mouse = e.point;
        mousePresent = true;
        _mouseEventThisFrame = true;
        return true;
    case K::MouseDown:
        // Other buttons are dropped by returning true, since they have no slot in the
        // three-element arrays and must not hold up the queue.
        if (e.id < 0 || e.id > 2) return true;
        // Two quick clicks queued together spread over four frames: down, up, down, up. Each edge
        // is therefore visible to code that looks once a frame.
        if (down[e.id] || up[e.id]) return false;
        mousePresent = true;
        _mouseEventThisFrame = true;
        // A repeated down of a held button makes no new edge.
        if (!held[e.id]) down[e.id] = held[e.id] = true;
        return true;
    case K::MouseUp:
        if (e.id < 0 || e.id > 2) return true;
        if (down[e.id]) return false;
        mousePresent = true;
        _mouseEventThisFrame = true;
        if (held[e.id]) {
            up[e.id] = true;
            held[e.id] = false;
        }
        return true;
    case K::MouseScroll:
        // Scroll events in one frame add up. Unlike moves and presses they don't set
        // _mouseEventThisFrame, so a finger can still act as the mouse.
        scroll += e.point;
        mousePresent = true;
        return true;
    case K::KeyDown:
        if (keysDown.count(e.key) || keysUp.count(e.key)) return false;
        // Key repeats arrive as further downs of a held key and are absorbed here, so Backspace
        // and Return add one character per press.
        if (!keysHeld.count(e.key)) {
            keysHeld.insert(e.key);
            keysDown.insert(e.key);
            if (e.key == KeyCode::Backspace) inputString += '\b';
            if (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter) inputString += '\n';
        }
        return true;
    case K::KeyUp:
        if (keysDown.count(e.key)) return false;
        if (keysHeld.erase(e.key)) keysUp.insert(e.key);
        return true;
    case K::Text:
        inputString += e.text;
        return true;
    case K::KeyboardKey:
        // One keyboard action fits in a frame; the next one waits its turn.
        if (keyboardAction != KeyboardAction::None) return false;
        keyboardAction = KeyboardAction(e.id);
        return true;
    case K::AxisSet:
        // An override stays in force across frames until AxisClear removes it.
        axisOverrides[e.text] = e.value;
        return true;
    case K::AxisClear:
        axisOverrides.erase(e.text);
        return true;
    case K::ButtonDown:
        if (buttonsDown.count(e.text) || buttonsUp.count(e.text)) return false;
        // insert tells whether the name was new, so pressing a button that is already held gives
        // no second down.
        if (buttonsHeld.insert(e.text).second) buttonsDown.insert(e.text);
        return true;
    case K::ButtonUp:
        if (buttonsDown.count(e.text)) return false;
        if (buttonsHeld.erase(e.text)) buttonsUp.insert(e.text);
        return true;
    case K::FrameBreak:
        // BeginFrame deals with frame breaks before calling Apply, so this case only completes the
        // switch.
        return false;
    }
    return true;
}

float InputState::AxisRaw(const std::string& name)
{
    // An override wins over every source and works even for a name no axis defines.
    if (auto it = axisOverrides.find(name); it != axisOverrides.end()) return it->second;
    auto it = axes.find(name);
    if (it == axes.end()) {
        // Logged once per name. ButtonState shares the set, so a name unknown to both is reported
        // by whichever is asked first.
        if (warnedAxes.insert(name).second) Log::Error("Input Axis " + name + " is not setup.");
        return 0;
    }
    const AxisDefinition& a = it->second;
    switch (a.source) {
    // Scales pixels down: a move of 30 pixels gives 3. Mouse axes are not limited to -1..1.
    case AxisDefinition::Source::MouseX: return mouseDelta.x * 0.1f;
    case AxisDefinition::Source::MouseY: return mouseDelta.y * 0.1f;
    case AxisDefinition::Source::Scroll: return scroll.y * 0.1f;
    case AxisDefinition::Source::Keys: break;
    }
    float v = 0;
    // Each side counts once however many of its keys are held: D with RightArrow gives 1, and D
    // with A gives 0.
    for (KeyCode k : a.positive)
        if (keysHeld.count(k)) {
            v += 1;
            break;
        }
    for (KeyCode k : a.negative)
        if (keysHeld.count(k)) {
            v -= 1;
            break;
        }
    return v;
}

// which picks the state: 0 held, 1 went down this frame, 2 went up this frame. Virtual buttons are
// checked first and need no definition; then come the button's keys, and last an axis of that
// name.
bool InputState::ButtonState(const std::string& name, int which)
{
    const std::set<std::string>& virtualSet = which == 0 ? buttonsHeld : (which == 1 ? buttonsDown : buttonsUp);
    if (virtualSet.count(name)) return true;
    const std::set<KeyCode>& keys = which == 0 ? keysHeld : (which == 1 ? keysDown : keysUp);
    auto test = [&](KeyCode k) {
        // Relies on Mouse0 to Mouse2 being consecutive codes, so the difference is the button
        // index. Other keys fall outside 0..2 and use the key sets.
        int m = int(k) - int(KeyCode::Mouse0);
        if (m >= 0 && m < 3) return which == 0 ? held[m] : (which == 1 ? down[m] : up[m]);
        return keys.count(k) > 0;
    };
    if (auto it = buttons.find(name); it != buttons.end()) {
        for (KeyCode k : it->second)
            if (test(k)) return true;
        return false;
    }
    // An axis name also works as a button: Horizontal counts as held while any of its four default
    // keys is. An axis without keys gives false and no log entry.
    if (auto it = axes.find(name); it != axes.end()) {
        for (KeyCode k : it->second.positive)
            if (test(k)) return true;
        for (KeyCode k : it->second.negative)
            if (test(k)) return true;
        return false;
    }
    if (warnedAxes.insert(name).second) Log::Error("Input Button " + name + " is not setup.");
    return false;
}

void InputState::ResetAxes()
{
    // Held keys are left alone, so an axis whose key is still down starts climbing again next
    // frame.
    for (auto& [name, axis] : axes) axis.smoothed = 0;
}

} // namespace detail

using detail::InputState;

// Includes touches that ended or were cancelled this frame.
int Input::TouchCount() { return int(InputState::Current().touches.size()); }

Touch Input::GetTouch(int index)
{
    auto& s = InputState::Current();
    // A bad index is logged and gives a default Touch, so a caller looping past the end doesn't
    // read outside the list.
    if (index < 0 || index >= int(s.touches.size())) {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " is out of range (" +
                   std::to_string(s.touches.size()) + " touches)");
        return Touch{};
    }
    return s.touches[size_t(index)];
}

// Refers to the live list, which the next BeginFrame changes; copy it to keep a frame's touches.
const std::vector<Touch>& Input::Touches() { return InputState::Current().touches; }
bool Input::MultiTouchEnabled() { return InputState::Current().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { InputState::Current().multiTouch = enabled; }
bool Input::SimulateMouseWithTouches() { return InputState::Current().simulateMouseWithTouches; }
void Input::SetSimulateMouseWithTouches(bool enabled) { InputState::Current().simulateMouseWithTouches = enabled; }
Vector3 Input::MousePosition() { return InputState::Current().mouse; }
Vector2 Input::MousePositionDelta() { return InputState::Current().mouseDelta; }
bool Input::MousePresent() { return InputState::Current().mousePresent; }

// The range test comes first, so a bad index gives false and never reaches the array.
bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && InputState::Current().held[button]; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < 3 && InputState::Current().down[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < 3 && InputState::Current().up[button]; }
Vector2 Input::MouseScrollDelta() { return InputState::Current().scroll; }

bool Input::GetKey(KeyCode key)
{
    // Mouse codes go to the mouse arrays because mouse events never enter the key sets.
    int m = int(key) - int(KeyCode::Mouse0);
    if (m >= 0 && m < 3) return GetMouseButton(m);
    return InputState::Current().keysHeld.count(key) > 0;
}
bool Input::GetKeyDown(KeyCode key)
{
    int m = int(key) - int(KeyCode::Mouse0);
    if (m >= 0 && m < 3) return GetMouseButtonDown(m);
    return InputState::Current().keysDown.count(key) > 0;
}
bool Input::GetKeyUp(KeyCode key)
{
    int m = int(key) - int(KeyCode::Mouse0);
    if (m >= 0 && m < 3) return GetMouseButtonUp(m);
    return InputState::Current().keysUp.count(key) > 0;
}

bool Input::AnyKey()
{
    auto& s = InputState::Current();
    // Counts mouse buttons and virtual buttons as well as keys, but not axis overrides.
    return !s.keysHeld.empty() || s.held[0] || s.held[1] || s.held[2] || !s.buttonsHeld.empty();
}

bool Input::AnyKeyDown()
{
    auto& s = InputState::Current();
    return !s.keysDown.empty() || s.down[0] || s.down[1] || s.down[2] || !s.buttonsDown.empty();
}

const std::string& Input::InputString() { return InputState::Current().inputString; }

float Input::GetAxis(const std::string& name)
{
    auto& s = InputState::Current();
    if (auto it = s.axisOverrides.find(name); it != s.axisOverrides.end()) return it->second;
    auto it = s.axes.find(name);
    // Only key axes are smoothed. Mouse and scroll axes, like unknown names, go through AxisRaw,
    // which also logs the unknown ones.
    if (it != s.axes.end() && it->second.source == detail::AxisDefinition::Source::Keys) return it->second.smoothed;
    return s.AxisRaw(name);
}

float Input::GetAxisRaw(const std::string& name) { return InputState::Current().AxisRaw(name); }
bool Input::GetButton(const std::string& name) { return InputState::Current().ButtonState(name, 0); }
bool Input::GetButtonDown(const std::string& name) { return InputState::Current().ButtonState(name, 1); }
bool Input::GetButtonUp(const std::string& name) { return InputState::Current().ButtonState(name, 2); }

bool Input::HasAxis(const std::string& name)
{
    auto& s = InputState::Current();
    // True for button names too, not just for axes.
    return s.axes.count(name) || s.buttons.count(name);
}

void Input::DefineAxis(const std::string& name, std::initializer_list<KeyCode> positive, std::initializer_list<KeyCode> negative)
{
    detail::AxisDefinition a;
    a.positive.assign(positive);
    a.negative.assign(negative);
    // Replaces the whole definition, including the source and the smoothed value of an axis with
    // that name.
    InputState::Current().axes[name] = std::move(a);
}

void Input::DefineButton(const std::string& name, std::initializer_list<KeyCode> keys)
{
    // Replaces the old keys instead of adding to them.
    InputState::Current().buttons[name].assign(keys);
}

void Input::ResetInputAxes() { InputState::Current().ResetAxes(); }

} // namespace engine
