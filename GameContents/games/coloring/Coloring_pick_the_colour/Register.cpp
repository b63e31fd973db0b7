#include "GameContents/games/coloring/Coloring_pick_the_colour/Register.h"

#include "GameContents/games/coloring/Coloring_pick_the_colour/ColorsGame.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/puzzle_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Coloring_pick_the_colour {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, ColorsGameScenarion, ColorsTypeElmnt, ColorsAcceptElmnt, TapArea);
    // The idle hint is the counting kit's dragging hand, from the pot to its picture.
    module.RegisterComponent<CountingKit::HintDragController>("HintController");
    module.RegisterComponent<CountingKit::HintDrag>("Hint");
    PuzzleKit::RegisterSafeAreaHelper(module, 0.4f);
}

} // namespace GameContents::Coloring_pick_the_colour
