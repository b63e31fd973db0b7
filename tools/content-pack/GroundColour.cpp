#include "tools/content-pack/GroundColour.h"

#include <algorithm>

namespace velmora::tools {

namespace {

// A channel step of the content's own colours (#RRGGBB).
constexpr float Steps(float n) { return n / 255; }

} // namespace

bool IsSkyColour(const engine::Color& c) { return c.b >= c.r + Steps(20) && c.b >= c.g - Steps(8); }

bool IsGroundColour(const engine::Color& c)
{
    const bool grass = c.g >= c.r + Steps(15) && c.g >= c.b + Steps(25);
    const bool earth = c.r >= c.g && c.g >= c.b && c.r >= c.b + Steps(30);
    const bool snow = std::min({c.r, c.g, c.b}) >= Steps(235) && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) <= Steps(12);
    return grass || earth || snow;
}

} // namespace velmora::tools
