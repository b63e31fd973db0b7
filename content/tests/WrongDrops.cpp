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
    const engine::Vector2 due = dropsStay ? seen.dropped : seen.taken;
    std::string fault;
    if (!Near(seen.rest, due, slack))
        fault = "it came to rest at " + At(seen.rest) + ", not " +
                (dropsStay ? "where it was let go, at " : "back where it was taken, at ") + At(due);
    if (!seen.outOfReach.empty()) fault += std::string(fault.empty() ? "" : "; ") + "a child cannot take it: " + seen.outOfReach;
    return fault.empty() ? fault : what + fault;
}

} // namespace Velmora::Cli::test
