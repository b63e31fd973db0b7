/*
 * Registers the counting kit in its picture form and the puzzle's own components under one type
 * name prefix.
 */
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/Register.h"

#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureController.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureDrag.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureSlot.h"

#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::TaskelCompany_puzzles_6d9330c9 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CountingKit::RegisterKit(module, CountingKit::KitForm::Picture);
    // A new component class of this puzzle has to be added to this list to be registered with the
    // module.
    VELMORA_REGISTER_COMPONENTS(module, PictureController, PictureDrag, PictureSlot);
}

} // namespace GameContents::TaskelCompany_puzzles_6d9330c9
