#pragma once
#include "engine/core/Vector.h"

namespace GameContents::Toolkit {

// Vector conversions and the kit's time units: delays are whole milliseconds, turned into
// seconds only to wait.
struct VectorExtension {
    static engine::Vector3 ToV3(engine::Vector2 v, float z = 0) { return {v.x, v.y, z}; }
    static engine::Vector2 ToV2(engine::Vector3 v) { return {v.x, v.y}; }
    static float ToSeconds(int milliseconds) { return float(milliseconds) / 1000.0f; }
    // Truncated toward zero.
    static int ToMilliseconds(float seconds) { return int(seconds * 1000.0f); }
};

} // namespace GameContents::Toolkit
