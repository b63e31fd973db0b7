#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>

namespace Velmora::Scenes {

// The gating both transition forms share. When a move of this kind is running already, waits
// (once per frame) until no move runs and answers false. Otherwise marks `moveInProgress`, runs
// `fade` and clears the mark again, also when the fade was cancelled or failed (a mark left set
// would make every later move of this kind wait for ever), then rethrows that failure; answers
// true when the fade ran to its end. `alive` guards an owner that can be destroyed mid-fade
// (nothing of it is touched once it reads dead); null for owners that outlive their moves.
engine::Task<bool> RunTransitionMove(std::shared_ptr<engine::detail::Anchor> alive, bool& moveInProgress,
                                     std::function<bool()> isInProgress, engine::CancellationToken token,
                                     std::function<engine::Task<>()> fade);

} // namespace Velmora::Scenes
