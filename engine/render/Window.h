#pragma once
#include <string>

namespace engine {

// A desktop window that shows every rendered frame and feeds mouse, touch, keys and text into
// the input (through the input simulator, so they arrive in the next frame's input step).
// Closing it asks the app to quit; resizing it resizes the screen. Without SDL2 at build time
// or without a display, Open fails with a log line and the app runs headless.
class Window {
public:
    static bool Available(); // built with window support
    static bool Open(const std::string& title, int width, int height);
    static bool IsOpen();
    static void Close();
};

} // namespace engine
