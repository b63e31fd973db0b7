/*
 * Draws the kinds for one round and plays the two stages in turn with that same set, then reports
 * the finish. Start launches the music and the Game routine, which holds the chosen set in its own
 * frame while both stages run.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/Root.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/FirstStage.h"
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/SecondStage.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::Drumhollow_sort_by_type_a80eefd0 {

using CatchBase::RandomCollectionExtension;

void Root::Awake() { RandomCollectionExtension::Reseed(); }

void Root::Start()
{
    if (settings && settings->music) engine::SoundManager::PlayMusic(settings->music, 1.0f, true, false);
    StartRoutine(Game());
}

ChosenSet Root::Choose() const
{
    std::vector<const TrashPair*> candidates;
    if (settings)
        for (const auto& pair : settings->items)
            if (std::find(trashTypes.begin(), trashTypes.end(), pair.type) != trashTypes.end()) candidates.push_back(&pair);
    ChosenSet chosen;
    // The candidates point into settings->items and are used only within this call; the result
    // gets its own type and data entries.
    for (const TrashPair* pair : RandomCollectionExtension::GetUniqueRandoms(candidates, 3).Enumerate())
        chosen.emplace_back(pair->type, pair->data);
    return chosen;
}

engine::Routine Root::Game()
{
    const ChosenSet chosen = Choose();
    auto* tap = first.Get();
    auto* drag = second.Get();
    if (!tap || !drag) {
        engine::Log::Warning("[Root] a stage is missing: the game does not start");
        co_return;
    }
    co_await SortByTypeKit::StageContract::Awaiting(tap->StartGame(chosen));
    // The second stage is looked up again because it may have gone during the first; the routine
    // then ends without reporting a finish.
    if (!(drag = second.Get())) co_return;
    co_await SortByTypeKit::StageContract::Awaiting(drag->StartGame(chosen));
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::Drumhollow_sort_by_type_a80eefd0
