/*
 * Makes the module's components known to the engine under the module's type prefix, and registers
 * the letter's tap by name so a scene's button can call it, unless that name is already
 * registered.
 */
#include "GameContents/games/tap/LantorixManagement_tap_25e97719/Register.h"

#include "GameContents/games/tap/LantorixManagement_tap_25e97719/Letters.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tap_25e97719 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, LetterGameScenario, LetterElmnt, HelperPointer);
    // The letter's tap is the scene's binding of its button.
    if (!registry.HasMethod(typeid(LetterElmnt), "TryOpenLetter"))
        registry.RegisterMethod<LetterElmnt>("TryOpenLetter", &LetterElmnt::TryOpenLetter);
}

} // namespace GameContents::LantorixManagement_tap_25e97719
