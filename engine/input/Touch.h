#pragma once
#include "engine/core/Vector.h"

namespace engine {

// In the platform's order: a touch begins, moves or rests, then ends or is cancelled.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType { Direct, Indirect, Stylus };

// One finger on the screen as seen in the current frame. A default touch (the empty record)
// has every field zero: finger 0 at (0, 0) in the began phase.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;
    Vector2 deltaPosition; // since the previous frame
    float deltaTime = 0;   // seconds since the touch last changed
    int tapCount = 0;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
    float pressure = 0;
    float radius = 0;
};

} // namespace engine
