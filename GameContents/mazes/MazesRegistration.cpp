/*
 * Registers the maze family's components for one module under its type prefix and stores the
 * module's settings in the MazesFamily state kept in its context. It can run several times on one
 * registry, once per module; what is shared between modules is added the first time only.
 */
#include "GameContents/mazes/MazesRegistration.h"

#include "GameContents/mazes/FloorCell.h"
#include "GameContents/mazes/MazeGameLogicElement.h"
#include "GameContents/mazes/MazeLoader.h"
#include "GameContents/mazes/Pathfinder.h"
#include "GameContents/mazes/PlayerControllerMaze2.h"

#include "GameContents/toolkit/core/KitRegistration.h"

#include "engine/assets/AssetTypes.h"

namespace GameContents::Mazes {

void RegisterFamily(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                    const std::string& typePrefix, MazeSettings settings)
{
    context->Family<MazesFamily>().settings = settings;
    // The first module to register the family in this registry registers what scenes wire to.
    const bool firstFamily = registry.ComponentTypeNames(std::type_index(typeid(MazeLoader))).empty();
    auto add = [&]<class T>(const char* name) { Toolkit::RegisterBound<T>(registry, context, typePrefix + name); };
    // This makes the registry know MazeLoader, so firstFamily has to be worked out before it.
    add.operator()<MazeLoader>("MazeLoader");
    add.operator()<FloorCell>("FloorCell");
    add.operator()<Pathfinder>("Pathfinder");
    add.operator()<PlayerControllerMaze2>("PlayerControllerMaze2");
    add.operator()<MazeGameLogicElement>("MazeGameLogicElement");
    add.operator()<MazeFinalElement>("MazeFinalElement");
    add.operator()<MazeType2_GameBlueprint>("MazeType2_GameBlueprint");
    if (firstFamily) registry.RegisterMethod<MazeType2_GameBlueprint>("SetData", &MazeType2_GameBlueprint::SetData);
    // The asset type has no prefix, so a later module finds it by the same name and skips it.
    if (!engine::AssetTypes::FindDataAsset("MazeType2_GameData"))
        engine::AssetTypes::RegisterDataAsset<MazeType2_GameData>("MazeType2_GameData");
}

} // namespace GameContents::Mazes
