/*
 * Reads from a fixture's text which kind of wrong moves it declares, and words what went wrong
 * with a piece after such a move. The reader returns nullopt and fills the error for a bad
 * declaration. The fault writer returns an empty string when the piece passes. Neither keeps state
 * between calls.
 */
#include "content/tests/WrongDrops.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Velmora::Cli::test {

namespace {
// Rounds for the message only; the comparison with the slack uses the unrounded points.
std::string At(engine::Vector2 p)
{
    std::ostringstream out;
    out << std::lround(p.x) << "," << std::lround(p.y);
    return out.str();
}

// The limit is inclusive: points 3 and 4 apart on the axes pass a slack of 5.
bool Near(engine::Vector2 a, engine::Vector2 b, float slack) { return std::hypot(a.x - b.x, a.y - b.y) <= slack; }
} // namespace

// A fixture with no marked line is no error: it yields the DeclaredDrops as constructed.
std::optional<DeclaredDrops> ReadDeclaredDrops(const std::string& fixture, std::string& error)
{
    static const std::pair<const char*, DropsTaken> kinds[] = {
        {"drops-stay", DropsTaken::DropsStay}, {"any-holder", DropsTaken::AnyHolder}, {"shared-start", DropsTaken::SharedStart},
        {"every-drag", DropsTaken::EveryDrag}};
    const std::string mark = kDeclaredDropsMark;
    DeclaredDrops declared;
    // Lines count from 1, so 0 means no declaration so far.
    int declaredAt = 0;
    std::istringstream in(fixture);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.compare(0, mark.size(), mark) != 0) continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (declaredAt) {
            error = where + "a second declaration of its wrong moves (the first is on line " + std::to_string(declaredAt) + ")";
            return std::nullopt;
        }
        declaredAt = number;
        std::string rest = line.substr(mark.size());
        const size_t kindAt = rest.find_first_not_of(' ');
        const size_t colon = rest.find(':');
        // The kind runs right up to the colon, so "drops-stay : why" gives "drops-stay " with its
        // space and matches nothing. A missing colon gives an empty kind, refused below before
        // colon + 1 is used.
        const std::string kind = kindAt == std::string::npos || colon == std::string::npos || colon < kindAt
                                     ? std::string()
                                     : rest.substr(kindAt, colon - kindAt);
        const auto known = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return kind == k.first; });
        if (known == std::end(kinds)) {
            error = where + "\"" + line + "\" names no kind of wrong moves (drops-stay, any-holder, shared-start, every-drag) before a colon";
            return std::nullopt;
        }
        declared.taken = known->second;
        const size_t whyAt = rest.find_first_not_of(' ', colon + 1);
        declared.why = whyAt == std::string::npos ? std::string() : rest.substr(whyAt);
        if (declared.why.empty()) {
            error = where + "the declaration \"" + kind + "\" says not why";
            return std::nullopt;
        }
    }
    return declared;
}

std::string WrongDropFault(const WrongDropSeen& seen, bool dropsStay, float slack)
{
    const std::string what = "\"" + seen.piece + "\" after " + seen.move + ": ";
    // A piece that is gone is reported alone, without judging its rest or reach.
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
