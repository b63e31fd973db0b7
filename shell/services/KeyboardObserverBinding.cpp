/*
 * Computes the keyboard's share of the screen height from live engine values and holds the event
 * for height changes.
 */
#include "shell/services/KeyboardObserverBinding.h"

#include "engine/input/Screen.h"
#include "engine/input/TouchScreenKeyboard.h"

#include <algorithm>
#include <limits>

namespace Velmora {

engine::Event<int>& KeyboardObserverBinding::HeightChanged()
{
    // Created on the first call, so subscribers need no set-up order.
    static engine::Event<int> event;
    return event;
}

float KeyboardObserverBinding::GetKeyboardHeight()
{
    int screenHeight = engine::Screen::Height();
    if (screenHeight <= 0) return 0;
    // A keyboard of 800 on a screen of 2000 gives 0.4.
    float ratio = engine::TouchScreenKeyboard::Area().height / float(screenHeight);
    if (ratio < 0) return 0;
    return std::min(ratio, 1.0f);
}

bool KeyboardObserverBinding::IsKeyboardVisible()
{
    return GetKeyboardHeight() > std::numeric_limits<float>::min();
}

} // namespace Velmora
