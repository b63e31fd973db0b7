/*
 * Registers a drag maze module that changes nothing but the name in the shared drag-maze kit
 * profile, and sets the picture form of dragging and a final action for its mazes.
 */
#include "GameContents/games/maze/Fenwarlo_maze_ae7c804b/ModuleProfile.h"

#include "GameContents/kits/mazes/DragMazeToolkit.h"
#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_maze_ae7c804b {

Toolkit::ToolkitProfile ToolkitProfile()
{
    Toolkit::ToolkitProfile profile = Mazes::DragMazeToolkit();
    profile.name = "Fenwarlo_maze_ae7c804b";
    return profile;
}

Mazes::MazeSettings MazeProfile()
{
    Mazes::MazeSettings settings;
    settings.keyDigitsAsWritten = true;
    settings.dragForm = Mazes::MazeSettings::DragForm::Picture;
    settings.finalAction = true;
    return settings;
}

void Register(engine::Registry& registry)
{
    // RegisterFamily takes the context made here, so the two calls can't be swapped.
    auto context = Toolkit::RegisterKit(registry, ToolkitProfile(), kTypePrefix);
    Mazes::RegisterFamily(registry, context, kTypePrefix, MazeProfile());
}

} // namespace GameContents::Fenwarlo_maze_ae7c804b
