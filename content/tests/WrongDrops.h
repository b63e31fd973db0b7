#pragma once
// What a wrong move leaves: a piece a child takes and lets go where the game does not take it
// (open ground, a holder of another kind) is back where it was taken from, drawn on the screen
// where a child can take it again. In a game where a drop off every holder is a right move (a
// drawing, a free placement, a tool) it may rest where it was let go, or on the rail it runs on,
// as long as a child can take it again.
#include "engine/core/Vector.h"

#include <optional>
#include <string>

namespace Velmora::Cli::test {

// A piece as it came to rest after a wrong move.
struct WrongDropSeen {
    std::string piece;
    std::string move;          // what was done with it: "a drop on open ground at 960,980"
    engine::Vector2 taken;     // its centre on the screen where it rested when it was taken
    engine::Vector2 dropped;   // where it was let go (the message names it in `move`)
    bool left = true;          // an active object of its name is still there
    engine::Vector2 rest;      // its centre once it came to rest
    std::string outOfReach;    // why a child could not take it now, "" when one could
};

// What a sample's drops take where the pass's wrong moves are not a child's wrong moves. The
// sample's fixture says so in one comment line of its own, with why:
//   # wrong moves: drops-stay: the cart runs along the ground
enum class DropsTaken {
    // None said: a drop off the holders, or on a holder of another kind, is wrong, and the piece
    // goes back to where it was taken.
    OnTheirHolders,
    // "drops-stay": a drop off every holder is a right move; the piece stays where it was let go,
    // or on the rail it runs on, and is held to stay where a child can take it again.
    DropsStay,
    // "any-holder": every holder takes every piece (a mix of colours, a tool on any thing it
    // works on): no drop on a holder is wrong, so none is played; a drop off them is.
    AnyHolder,
    // "shared-start": a wrong drop sends the piece to the one start the game's pieces share, not
    // to where it was taken; it is held to stay where a child can take it again.
    SharedStart,
    // "every-drag": every drag is a right move (a washing tool works along the whole of its way,
    // and once its part is clean it leaves): no wrong move can be played, so the fixture is only
    // played right, every piece it drags within a child's reach.
    EveryDrag,
};
struct DeclaredDrops {
    DropsTaken taken = DropsTaken::OnTheirHolders;
    std::string why;
};
inline constexpr const char* kDeclaredDropsMark = "# wrong moves:";
// The declaration in a fixture's text; nothing, with `error` naming the line, when one is not
// well formed (an unknown kind, no why, a second declaration).
std::optional<DeclaredDrops> ReadDeclaredDrops(const std::string& fixture, std::string& error);

// "" when the piece stands as it should (within `slack` pixels); else one line naming the piece,
// the move and where it went.
std::string WrongDropFault(const WrongDropSeen& seen, bool dropsStay, float slack);

} // namespace Velmora::Cli::test
