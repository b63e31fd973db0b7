#pragma once
#include <cstdint>

namespace Velmora {

// The forms an avatar picture comes in.
enum class AvatarTypes : uint8_t { CircleMax = 0, CircleMin = 1, Rectangle = 2 };

} // namespace Velmora
