#pragma once
#include "engine/core/Vector.h"

#include <functional>

namespace engine {

// A point of a drawing owner's local space in target pixels (through a camera for the world,
// through the canvas for the interface).
using LocalToPixel = std::function<Vector2(Vector2 local)>;

} // namespace engine
