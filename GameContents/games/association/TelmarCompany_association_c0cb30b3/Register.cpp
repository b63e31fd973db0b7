/*
 * Binds the card game's components, its voice and its hint to the names its scenes use.
 */
#include "GameContents/games/association/TelmarCompany_association_c0cb30b3/Register.h"

#include "GameContents/games/association/TelmarCompany_association_c0cb30b3/CardAssociation.h"
#include "GameContents/kits/counting_kit/HintHand.h"
#include "GameContents/kits/counting_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::TelmarCompany_association_c0cb30b3 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameController, CardController, PlayerController);
    // Registered with its form, because the puzzle kit's voice is shared and has to behave as the
    // card association's.
    CountingKit::RegisterInForm<RepetitionVoice>(module, "RepetitionVoice", PuzzleKit::PuzzleKitForm::CardAssociation);
    module.RegisterComponent<HintController>("HintController");
    // The scene name differs from the type name here, so renaming either one must keep this
    // pairing.
    module.RegisterComponent<CountingKit::HintDrag>("Hint");
}

} // namespace GameContents::TelmarCompany_association_c0cb30b3
