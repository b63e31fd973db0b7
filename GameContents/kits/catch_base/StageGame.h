#pragma once
#include "GameContents/kits/catch_base/CatchModule.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/catch_base/Root.h"

#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GameContents::CatchBase {

class HintController;
class Item;
class Pool;

// A wait until `task` has completed, for the stages' frame routines.
engine::WaitUntil Awaiting(engine::Task<> task);

// The praise at a game's end: the outro when there is one, else a random compliment; with
// neither a warning that `what` ends without praise, and a task already complete.
engine::Task<> PlayPraise(std::shared_ptr<CatchModule> module, const engine::AudioClipPtr& outro,
                          const std::vector<engine::AudioClipPtr>& compliments, const std::string& what);

template <class SettingsT>
engine::Task<> PlayPraise(std::shared_ptr<CatchModule> module, const SettingsT& settings, const std::string& what)
{
    return PlayPraise(std::move(module), settings.outro, settings.compliments, what);
}

// A stage's idle hand, run on the stage: every 8 s until `game` is cancelled, unless the child
// has acted meanwhile (`action`, cleared each time), the hand starts from a random one of `items`.
engine::Routine RandomItemHints(engine::CancellationToken game, bool& action,
                                const std::vector<engine::Ref<Item>>& items, const engine::Ref<HintController>& hint);

// A stage's repeat press, run on the stage: the button hidden while the task is spoken again,
// then shown; with `unheard`, the press is not heard meanwhile.
engine::Routine RepeatTask(std::shared_ptr<CatchModule> module, engine::AudioClipPtr task,
                           CountingKit::RepeatSubscription* unheard = nullptr);

// One game of a stage as its scene awaits it: the stage plays under its own cancellation until
// the end is raised; then its routines are cancelled, the praise is played out, the pool is
// emptied and the game's task completes.
class StageGame {
public:
    // Starts a game on `owner`: `play(token)` starts the stage's routines, `praise()` is asked
    // for the closing voice once the end is raised, `pool()` for the pool to empty after it.
    engine::Task<> Start(engine::Behaviour& owner, std::function<engine::Routine(engine::CancellationToken)> play,
                         std::function<engine::Task<>()> praise, std::function<Pool*()> pool);
    // Raises the end (nothing before a game has started).
    void End();
    // The stage's close: every sound stops, the megaphone and the repeat button go away with
    // the stage's repeat listener, then the end is raised.
    void Close(CountingKit::RepeatSubscription& repeat);

private:
    engine::Routine Run(engine::Behaviour* owner, std::shared_ptr<engine::TaskCompletionSource<>> done,
                        std::function<engine::Routine(engine::CancellationToken)> play,
                        std::function<engine::Task<>()> praise, std::function<Pool*()> pool);

    std::optional<engine::CancellationTokenSource> _source;
    std::optional<engine::TaskCompletionSource<>> _end;
    engine::Task<> _praise;
};

} // namespace GameContents::CatchBase
