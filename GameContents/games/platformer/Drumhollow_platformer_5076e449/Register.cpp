/*
 * Makes the game's classes known to the engine under the game's own type prefix. Most go in under
 * one macro, while two template classes are added separately, one under another name and one with
 * a changed setting.
 */
#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/Register.h"

#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/BoatWorld.h"
#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/GameMain.h"
#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/Trash.h"

#include "GameContents/kits/lesson_template/appear/LineAppearDemo.h"
#include "GameContents/kits/lesson_template/blackout/BlackoutPanel.h"
#include "GameContents/kits/lesson_template/core/FormRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <typeindex>

namespace GameContents::Drumhollow_platformer_5076e449 {

void Register(engine::Registry& registry)
{
    // Registrations made through this module belong to the game's prefix, which keeps its short
    // names apart from those of other modules.
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameMain, Settings, BoatController, InputController, WorldScroller,
        BackgroundChecker, BackgroundElement, TrashGenerator, TrashCollectable, TrashCounter, TrashIndicator,
        TrashSortable, TrashCan);
    // The row animator of this copy is the template's line-by-line one.
    module.RegisterComponent<LessonTemplate::LineAppearDemo>("LSAppearDemo");
    // This copy's panel fades back over a positive override time.
    LessonTemplate::RegisterShaped<LessonTemplate::BlackoutPanel>(
        module, "BlackoutPanel", [](LessonTemplate::BlackoutPanel& c) { c._returnHonoursOverrideTime = true; });
    // This call doesn't go through the module, so the prefix and the dot are joined on by hand.
    engine::AssetTypes::RegisterDataAsset<TrashSettings>(kTypePrefix + ".TrashSettings");
}

} // namespace GameContents::Drumhollow_platformer_5076e449
