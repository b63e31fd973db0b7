/*
 * Registers the shared kit, this module's six puzzle components and the safe-area fitter with the
 * engine, all through one module handle made from the type prefix.
 */
#include "GameContents/games/mix/LantorixManagement_mix_5b1f30cb/Register.h"

#include "GameContents/games/mix/LantorixManagement_mix_5b1f30cb/PicturePuzzle.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"
#include "GameContents/kits/puzzle_kit/SafeAreaCanvasHelper.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::LantorixManagement_mix_5b1f30cb {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterKit(module);
    // A component added to this module belongs in this list as well, since registration is by
    // explicit name.
    VELMORA_REGISTER_COMPONENTS(module, PuzzleLevelOne, PuzzleLevelTwo, PuzzleElmnt, PuzzlePlaceElmnt,
        PuzzleElmntWithShadows, LeafsElmnt);
    // The fitter in its children form: the panel's children follow the safe area.
    module.RegisterComponent<PuzzleKit::SafeAreaCanvasHelper>("SafeAreaCanvasHelper");
}

} // namespace GameContents::LantorixManagement_mix_5b1f30cb
