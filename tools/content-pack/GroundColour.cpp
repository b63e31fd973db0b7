#include "tools/content-pack/GroundColour.h"

#include <algorithm>

namespace velmora::tools {

namespace {

// A channel step of the content's own colours (#RRGGBB).
constexpr float Steps(float n) { return n / 255; }

} // namespace

// Blue the strongest, its hue no further round than indigo's: past it, red rising towards blue
// turns it violet and purple (amethyst, wisteria, blue violet).
bool IsSkyColour(const engine::Color& c)
{
    const bool blue = c.b >= c.r + Steps(20) && c.b >= c.g - Steps(8);
    return blue && (c.r - c.g) * 3 <= c.b - std::min(c.r, c.g);
}

bool IsGroundColour(const engine::Color& c)
{
    const bool grass = c.g >= c.r + Steps(15) && c.g >= c.b + Steps(25);
    // Its hue a brown's, orange's or yellow's: green well above blue for the red over it. Below
    // that it is a red (red, alizarin, tomato), however dark.
    const bool earth = c.r >= c.g && c.g >= c.b && c.r >= c.b + Steps(30) && (c.g - c.b) * 5 >= c.r - c.b;
    const bool snow = std::min({c.r, c.g, c.b}) >= Steps(235) && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) <= Steps(12);
    return grass || earth || snow;
}

} // namespace velmora::tools
