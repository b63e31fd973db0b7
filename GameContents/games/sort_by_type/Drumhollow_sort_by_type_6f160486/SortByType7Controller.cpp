/*
 * Starts the stage driver after a one-second wait; the level ends through the driver's callback,
 * or at once when no driver is set.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7Controller.h"

#include "engine/core/Log.h"

namespace GameContents::Drumhollow_sort_by_type_6f160486 {

engine::Routine SortByType7Controller::Init()
{
    // The object can be destroyed during the wait, so `self` is tested before members are used.
    engine::Ref<SortByType7Controller> self(this);
    co_await engine::WaitForSeconds{1.0f};
    if (!self) co_return;
    if (!pair) {
        engine::Log::Warning("SortByType7Controller \"" + Name() + "\": no stage driver; the level ends");
        EndGameLevel();
        co_return;
    }
    pair->Init(holesHolder.Get(), objectsHolder.Get(), [self] {
        if (self) self->EndGameLevel();
    });
    engine::Log::Info("Init SortByType7Controller");
}

} // namespace GameContents::Drumhollow_sort_by_type_6f160486
