#pragma once

namespace Velmora {

// The forms an avatar picture comes in.
enum class AvatarTypes { CircleMax = 0, CircleMin = 1, Rectangle = 2 };

} // namespace Velmora
