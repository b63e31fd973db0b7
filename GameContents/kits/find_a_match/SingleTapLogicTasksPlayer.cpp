/*
 * Raises the next voice from `tasks` at every load-cloud event, listening only between OnEnable
 * and OnDisable. The index is not reset by either, so a player enabled again goes on where it
 * stopped.
 */
#include "GameContents/kits/find_a_match/SingleTapLogicTasksPlayer.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Log.h"

namespace GameContents::FindAMatch {

void SingleTapLogicTasksPlayer::OnEnable() { Context().tap.ActionLoadCloud.Add(this, &SingleTapLogicTasksPlayer::Play); }

void SingleTapLogicTasksPlayer::OnDisable()
{
    Context().tap.ActionLoadCloud.Remove(this, &SingleTapLogicTasksPlayer::Play);
}

void SingleTapLogicTasksPlayer::Play()
{
    // A scene with fewer clips than asked items says nothing for the rest.
    if (i < 0 || i >= int(tasks.size())) {
        engine::Log::Warning("SingleTapLogicTasksPlayer \"" + Name() + "\": no voice " + std::to_string(i) +
                             " of " + std::to_string(tasks.size()));
        // Counted on a miss too, to keep in step with the events: with two clips, the third event
        // logs "no voice 2 of 2".
        ++i;
        return;
    }
    Context().voice.ActionPlayMessage.Raise(tasks[size_t(i)], false, [] {});
    ++i;
}

} // namespace GameContents::FindAMatch
