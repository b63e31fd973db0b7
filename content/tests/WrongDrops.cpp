#include "content/tests/WrongDrops.h"

#include <cmath>
#include <sstream>

namespace Velmora::Cli::test {

namespace {
std::string At(engine::Vector2 p)
{
    std::ostringstream out;
    out << std::lround(p.x) << "," << std::lround(p.y);
    return out.str();
}

bool Near(engine::Vector2 a, engine::Vector2 b, float slack) { return std::hypot(a.x - b.x, a.y - b.y) <= slack; }
} // namespace

std::string WrongDropFault(const WrongDropSeen& seen, bool dropsStay, float slack)
{
    const std::string what = "\"" + seen.piece + "\" after " + seen.move + ": ";
    if (!seen.left) return what + "it is gone (no active object of its name is left)";
    std::string fault;
    // Where a drop off every holder is a right move the piece may rest where it was let go, along
    // the rail it runs on, or back: only a child's reach of it is held.
    if (!dropsStay && !Near(seen.rest, seen.taken, slack))
        fault = "it came to rest at " + At(seen.rest) + ", not back where it was taken, at " + At(seen.taken);
    if (!seen.outOfReach.empty()) fault += std::string(fault.empty() ? "" : "; ") + "a child cannot take it: " + seen.outOfReach;
    return fault.empty() ? fault : what + fault;
}

} // namespace Velmora::Cli::test
