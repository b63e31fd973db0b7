/*
 * Puts the sound kit, the safe-area helper and this game's two components into the engine's
 * registry through one module handle, so they all share one type prefix.
 */
#include "GameContents/games/comparison/ZentrimCompany_comparison_fb2d63c4/Register.h"

#include "GameContents/games/comparison/ZentrimCompany_comparison_fb2d63c4/GameController.h"

#include "GameContents/kits/named_sound_table/KitRegistration.h"
#include "GameContents/kits/puzzle_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::ZentrimCompany_comparison_fb2d63c4 {

void Register(engine::Registry& registry)
{
    // Scene documents name their types with this prefix, so both have to change together.
    auto module = registry.ForModule(kTypePrefix);
    NamedSoundTable::RegisterKit(module, NamedSoundTable::SoundTableForm::FourSources);
    PuzzleKit::RegisterSafeAreaHelper(module, 0.4f);
    VELMORA_REGISTER_COMPONENTS(module, GameController, DragItemController);
}

} // namespace GameContents::ZentrimCompany_comparison_fb2d63c4
