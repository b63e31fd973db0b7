/*
 * Registers the puzzle kit in its mix form and this game's three components under the module
 * prefix, then exposes three of their methods by name so that buttons can call them.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/Register.h"

#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/AnimationButton.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/GameController.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/TouchControls.h"

#include "GameContents/kits/puzzle_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::PoradinCompany_puzzles_0c2ee040 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    PuzzleKit::RegisterKit(module, PuzzleKit::PuzzleKitForm::MixCreature);
    VELMORA_REGISTER_COMPONENTS(module, GameController, TouchControls, AnimationButton);
    // The arrows' buttons turn their strip and pulse.
    module.RegisterMethod<TouchControls>("ArrowLeftButton", &TouchControls::ArrowLeftButton);
    // Both arrow methods take the strip's key, "head" or "footer", from the caller, while a drag
    // uses the strip's own _namePool.
    module.RegisterMethod<TouchControls>("ArrowRightButton", &TouchControls::ArrowRightButton);
    module.RegisterMethod<AnimationButton>("TapItem", &AnimationButton::TapItem);
}

} // namespace GameContents::PoradinCompany_puzzles_0c2ee040
