/*
 * Sends each desktop mouse event on as a mouse event and, while the left button is held, as touch
 * 0 too. One atomic flag remembers whether that touch is down, so each touch gets a single end, by
 * ButtonUp or by Release, whichever comes first.
 */
#include "engine/input/DesktopPointer.h"

#include "engine/input/InputSimulator.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<bool> g_touching{false};
constexpr int kTouchId = 0;
} // namespace

void DesktopPointer::Move(Vector2 p)
{
    InputSimulator::MouseMove(p);
    if (g_touching) InputSimulator::TouchMove(kTouchId, p);
}

void DesktopPointer::ButtonDown(int button, Vector2 p)
{
    InputSimulator::MouseMove(p);
    InputSimulator::MouseDown(button);
    if (button == 0 && !g_touching.exchange(true)) InputSimulator::TouchDown(kTouchId, p);
}

void DesktopPointer::ButtonUp(int button, Vector2 p)
{
    InputSimulator::MouseMove(p);
    InputSimulator::MouseUp(button);
    // After Release has cancelled the touch this exchange gives false, so a late button up ends
    // only the mouse press.
    if (button == 0 && g_touching.exchange(false)) {
        InputSimulator::TouchMove(kTouchId, p);
        InputSimulator::TouchUp(kTouchId);
    }
}

void DesktopPointer::Release()
{
    if (g_touching.exchange(false)) InputSimulator::TouchCancel(kTouchId);
}

bool DesktopPointer::IsTouching() { return g_touching; }

} // namespace engine
