/*
 * Makes the maze components available to one module: it stores the module's settings in its
 * context, then registers the component types under its prefix, with extra types chosen by those
 * settings. Methods that scenes wire to by name and the data asset type are shared between
 * modules, so look-ups in the registry and in AssetTypes keep them from being registered again.
 */
#include "GameContents/kits/mazes/MazesRegistration.h"

#include "GameContents/kits/mazes/FloorCell.h"
#include "GameContents/kits/mazes/MazeGameLogicElement.h"
#include "GameContents/kits/mazes/MazeLoader.h"
#include "GameContents/kits/mazes/Pathfinder.h"
#include "GameContents/kits/mazes/PlayerControllerMaze2.h"
#include "GameContents/kits/mazes/drag/DraggerForRigidbody2D.h"
#include "GameContents/kits/mazes/drag/PlayerController.h"
#include "GameContents/kits/mazes/tap/KeyPartsAndDoor.h"
#include "GameContents/kits/mazes/tap/MazeStages.h"
#include "GameContents/kits/mazes/tap/TapMazePlayerController.h"

#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/assets/AssetTypes.h"

#include <typeindex>

namespace GameContents::Mazes {

void RegisterFamily(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                    const std::string& typePrefix, MazeSettings settings)
{
    context->Family<MazesFamily>().settings = settings;
    // The first module to register the family in this registry registers what scenes wire to.
    const bool firstFamily = registry.ComponentTypeNames(std::type_index(typeid(MazeLoader))).empty();
    // `firstFamily` has to be read before this line, which adds a MazeLoader name and would make
    // the list non-empty for the first module too.
    VELMORA_REGISTER_BOUND(registry, context, typePrefix, MazeLoader, FloorCell, Pathfinder, PlayerControllerMaze2,
                           MazeGameLogicElement, MazeFinalElement, MazeType2_GameBlueprint);
    if (firstFamily) registry.RegisterMethod<MazeType2_GameBlueprint>("SetData", &MazeType2_GameBlueprint::SetData);
    // `firstFamily` does not settle who is first here, since an earlier module may have registered
    // the family without the tap loader. The names of the tap type are counted after registering,
    // so 1 means that this module's is the only one.
    if (settings.tapLoader) {
        VELMORA_REGISTER_BOUND(registry, context, typePrefix, TapMazePlayerController, PlayerTag, CollectableKeyParts,
                               Door, MazeControllerFirstStage, MazeControllerSecondStage);
        // The arrows' wiring belongs to the type: the first module to register it names it.
        if (registry.ComponentTypeNames(std::type_index(typeid(TapMazePlayerController))).size() == 1)
            registry.RegisterMethod<TapMazePlayerController>("MoveTo", &TapMazePlayerController::MoveTo);
    }
    // The steering dragger takes the kit's name: these modules do not carry the kit's.
    if (settings.dragForm != MazeSettings::DragForm::Earlier)
        VELMORA_REGISTER_BOUND(registry, context, typePrefix, DraggerForRigidbody2D);
    // The walker form gets this controller on top of the dragger above; the picture form gets the
    // dragger alone.
    if (settings.dragForm == MazeSettings::DragForm::Walker)
        VELMORA_REGISTER_BOUND(registry, context, typePrefix, PlayerController);
    if (!engine::AssetTypes::FindDataAsset("MazeType2_GameData"))
        engine::AssetTypes::RegisterDataAsset<MazeType2_GameData>("MazeType2_GameData");
}

} // namespace GameContents::Mazes
