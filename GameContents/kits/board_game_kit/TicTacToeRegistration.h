#pragma once
#include "engine/core/Registry.h"

namespace GameContents::BoardGameKit {

// The tic-tac-toe game's types under the module's prefix, with the idle hand in its supplier
// form; `playsAgain` is the form that starts a new game instead of finishing.
void RegisterTicTacToe(engine::Registry::Module& module, bool playsAgain);

} // namespace GameContents::BoardGameKit
