#pragma once
// What a wrong move leaves: a piece a child takes and lets go where the game does not take it
// (open ground, a holder of another kind) is back where it was taken from, drawn on the screen
// where a child can take it again. In a game where a drop off every holder is a right move (a
// drawing, a free placement, a tool) it may rest where it was let go, or on the rail it runs on,
// as long as a child can take it again.
#include "engine/core/Vector.h"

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

// "" when the piece stands as it should (within `slack` pixels); else one line naming the piece,
// the move and where it went.
std::string WrongDropFault(const WrongDropSeen& seen, bool dropsStay, float slack);

} // namespace Velmora::Cli::test
