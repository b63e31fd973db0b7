#pragma once
#include "GameContents/kits/puzzle_kit/PuzzleKitForm.h"

#include "engine/core/Registry.h"

namespace GameContents::PuzzleKit {

// Registers the kit's components under the module's prefix in the module's form: the sound
// player, the task voice, the start place, the idle hint's timer and hand (`HintController`,
// `Hint`: the counting kit's hand in the gesture the form names) and the safe-area helper with
// its children's anchor `k`.
void RegisterKit(engine::Registry::Module& module, PuzzleKitForm form, float k = 0.5f);

// The safe-area helper alone, with its children's anchor `k`: the shelf games carry only it.
void RegisterSafeAreaHelper(engine::Registry::Module& module, float k);

// The safe-area helper alone in its plain form: the element's own anchor follows the safe area,
// its children stay (the cooking games' panels).
void RegisterPlainSafeAreaHelper(engine::Registry::Module& module);
// The sound player, the task voice and the safe-area helper alone (without its children's step),
// as other kits carry them.
void RegisterSoundsAndSafeArea(engine::Registry::Module& module, PuzzleKitForm form);

// The kit in its board form with the dealing-panel puzzle's pieces, slots, panel places and
// picture; the module registers its own `GameController` form.
void RegisterDealingPanel(engine::Registry::Module& module, float k);

} // namespace GameContents::PuzzleKit
