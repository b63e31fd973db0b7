#pragma once
#include "engine/core/Event.h"

namespace Velmora {

// Queries on the on-screen keyboard, and the keyboard-height notification that the text
// input raises whenever the native keyboard's height changes.
class KeyboardObserverBinding {
public:
    static bool IsKeyboardVisible();
    // The keyboard's height as a fraction of the screen height, at most 1; 0 when the screen
    // has no height or the value would be negative.
    static float GetKeyboardHeight();
    static float GetKeyboardAnimationDuration() { return 0.25f; }

    // Height in pixels.
    static engine::EventAccessor<int> OnKeyboardHeightChanged() { return engine::EventAccessor(HeightChanged()); }
    static void NotifyKeyboardHeight(int pixels) { HeightChanged().Raise(pixels); }

private:
    static engine::Event<int>& HeightChanged();
};

} // namespace Velmora
