/*
 * Sets up the transport lesson's module: the kit's own types, the master scenario, this lesson's
 * game and vehicle components, and the vehicle's Play as a method found by name.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_e3f3b385/Register.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_e3f3b385/TransportLesson.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_introduction_e3f3b385 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule("LantorixManagement_introduction_e3f3b385");
    LantorixKit::RegisterKit(module);
    // This type belongs to PresentedLessonKit and not to this lesson, and is registered under its
    // unqualified name.
    module.RegisterComponent<PresentedLessonKit::TransportMasterScenario>("TransportMasterScenario");
    VELMORA_REGISTER_COMPONENTS(module, TransportIntroductionGameScenario, SelectableTransportElmnt);
    module.RegisterMethod<SelectableTransportElmnt>("Play", &SelectableTransportElmnt::Play);
}

} // namespace GameContents::LantorixManagement_introduction_e3f3b385
