/*
 * Registers one drag maze module: both profiles start from shared defaults, change only what
 * differs here, and go to the registry under one type-name prefix.
 */
#include "GameContents/games/maze/Fenwarlo_maze_9b5697e0/ModuleProfile.h"

#include "GameContents/kits/mazes/DragMazeToolkit.h"
#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_maze_9b5697e0 {

Toolkit::ToolkitProfile ToolkitProfile()
{
    Toolkit::ToolkitProfile profile = Mazes::DragMazeToolkit();
    profile.name = "Fenwarlo_maze_9b5697e0";
    // Its attachment hider works on a world-space skeleton.
    profile.helpers.hiderOnWorldSkeleton = true;
    return profile;
}

Mazes::MazeSettings MazeProfile()
{
    Mazes::MazeSettings settings;
    settings.keyDigitsAsWritten = true;
    settings.dragForm = Mazes::MazeSettings::DragForm::Walker;
    return settings;
}

void Register(engine::Registry& registry)
{
    // The kit goes first, because the family is registered with the context that this call
    // returns.
    auto context = Toolkit::RegisterKit(registry, ToolkitProfile(), kTypePrefix);
    Mazes::RegisterFamily(registry, context, kTypePrefix, MazeProfile());
}

} // namespace GameContents::Fenwarlo_maze_9b5697e0
