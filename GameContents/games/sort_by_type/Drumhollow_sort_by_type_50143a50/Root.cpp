/*
 * Starts the stage each time the entry is enabled, and does nothing more when there is no stage to
 * start.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/Root.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/SecondStage.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"

#include "engine/core/Log.h"

namespace GameContents::Drumhollow_sort_by_type_50143a50 {

void Root::OnEnable()
{
    engine::Log::Info("!!!!!!!!!!");
    // Comes before the start because the stage may draw its closing clip through the same class.
    CatchBase::RandomCollectionExtension::Reseed();
    auto* stage = StageToStart();
    if (!stage) return;
    StartRoutine(stage->StartGame(settings, settings->item1, settings->item2, {}));
}

} // namespace GameContents::Drumhollow_sort_by_type_50143a50
