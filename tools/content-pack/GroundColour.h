#pragma once
#include "engine/core/Color.h"

namespace velmora::tools {

// What a picture's fill says by its colour, as the content paints its scenes: a sky (blue, from
// a day's pale blue to the night's, the sea's too) or a ground (grass green; earth, sand or wood
// brown to pale yellow; snow white). Grey, red, purple and the like are neither: a road, a wall,
// a card's face.
bool IsSkyColour(const engine::Color& colour);
bool IsGroundColour(const engine::Color& colour);

} // namespace velmora::tools
