/*
 * Starts the pair driver on the two layout parents and finishes without waiting for the pairs; the
 * level ends later, through the callback.
 */
#include "PairsGameElement.h"

#include "engine/core/Log.h"

namespace GameContents::ToolkitDragPairs {

engine::Routine PairsGameElement::Init()
{
    Toolkit::MiniGamePairController* driver = controller.Get();
    if (!driver) {
        engine::Log::Warning("PairsGameElement \"" + Name() + "\": no pair driver; the level ends");
        EndGameLevel();
        co_return;
    }
    // The callback can run long after Init returns, so it checks the Ref first.
    engine::Ref<PairsGameElement> self(this);
    driver->Init(parentForHolders.Get(), parentForDragables.Get(), [self] {
        if (self) self->EndGameLevel();
    });
    co_return;
}

} // namespace GameContents::ToolkitDragPairs
