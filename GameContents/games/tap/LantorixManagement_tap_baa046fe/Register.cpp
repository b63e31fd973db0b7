/*
 * Gives the engine's registry the component types of this module's tap games under the module's
 * type prefix, together with the countdown hands and the tap kit's fishing parts. Once the types
 * are in, two tap handlers are registered by name as well, each only if the registry does not hold
 * it yet.
 */
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Register.h"

#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Fishing.h"
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Rain.h"
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Sort.h"
#include "GameContents/games/tap/LantorixManagement_tap_baa046fe/Stars.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"
#include "GameContents/kits/tappable_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tap_baa046fe {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterCountdownHands(module);
    VELMORA_REGISTER_COMPONENTS(module, RainGameScenario, RainCloudState, RainDrop, RainFlowersState, SortGameScenario,
        SortSpawner, SortElmnt, StarSpawner, StarElmnt, CarretInput, CarretMove, WheelController);
    // The pond: the tap kit's fish, fisher and factory in the score-bar form, its cursor inert (the
    // countdown hand gives the hint).
    auto pond = TappableKit::FishingForm::Bar();
    // The hand arrives as a plain behaviour, so the cast decides: a Helper has its time reset,
    // while null or another component type is passed over.
    pond.resetHand = [](engine::Behaviour* hand) {
        if (auto* h = dynamic_cast<Helper*>(hand)) h->ResetTime();
    };
    TappableKit::RegisterKit(module, TappableKit::HintTravel::Inert, pond);
    module.RegisterComponent<GameMng>("GameMng");
    // The lookup comes first so that a handler already known under this name is not registered a
    // second time.
    if (!registry.HasMethod(typeid(SortElmnt), "PressObject"))
        registry.RegisterMethod<SortElmnt>("PressObject", &SortElmnt::PressObject);
    if (!registry.HasMethod(typeid(RainDrop), "MoveToCloud"))
        registry.RegisterMethod<RainDrop>("MoveToCloud", &RainDrop::MoveToCloud);
}

} // namespace GameContents::LantorixManagement_tap_baa046fe
