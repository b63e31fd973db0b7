/*
 * Reseeds the random source, starts the music and runs one routine that plays the single stage and
 * then reports the finish.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/Root.h"

#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a56b7887/SecondStage.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

namespace GameContents::Drumhollow_sort_by_type_a56b7887 {

void Root::Start()
{
    CatchBase::RandomCollectionExtension::Reseed();
    PlayMusic();
    StartRoutine(Game());
}

engine::Routine Root::Game()
{
    auto* stage = StageToStart();
    // Without a stage the routine ends here and no finish is triggered.
    if (!stage) co_return;
    // The finish waits for the stage's task, which completes after the closing voice.
    co_await SortByTypeKit::StageContract::Awaiting(stage->StartGame(settings, settings->item1, settings->item2, settings->item3));
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::Drumhollow_sort_by_type_a56b7887
