#pragma once
#include "engine/core/Vector.h"

#include <memory>
#include <string>

namespace engine {

class Texture2D;

// A desktop window that shows every rendered frame and feeds mouse, touch, keys and text into
// the input (through the input simulator, so they arrive in the next frame's input step).
// The window follows the screen: when the screen changes size or turns, the window takes its
// shape, scaled down to fit the display. A frame of another shape than the window (the user
// resized it) is letterboxed, and the pointer maps through the same box (WindowInput).
// Closing it asks the app to quit. Without SDL2 at build time or without a display, Open fails
// with a log line and the app runs headless.
class Window {
public:
    static bool Available(); // built with window support
    // Opens a window for a screen of width x height pixels (the screen takes that size).
    static bool Open(const std::string& title, int width, int height);
    static bool IsOpen();
    static void Close();
    // The window's size in its own pixels; (0, 0) when it is shut.
    static Vector2Int Size();
    // What the window shows now (rows from the bottom, as frames keep them); null when shut.
    static std::shared_ptr<Texture2D> Shown();
};

} // namespace engine
