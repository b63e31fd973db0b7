#include "GameContents/games/tap/OblasterCompany_tap_TapType5/Register.h"

#include "GameContents/games/tap/OblasterCompany_tap_TapType5/GameController.h"

#include "GameContents/kits/tap_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::OblasterCompany_tap_TapType5 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    TapKit::RegisterKit(module);
    module.RegisterComponent<GameController>("GameController");
    module.RegisterComponent<BasicBehaviour>("BasicBehaviour");
    module.RegisterComponent<ManBehaviour>("ManBehaviour");
    module.RegisterComponent<MouseBehaviour>("MouseBehaviour");
    module.RegisterComponent<AlienBehaviour>("AlienBehaviour");
    module.RegisterComponent<BacteriaBehaviour>("BacteriaBehaviour");
    module.RegisterComponent<CriminalBehaviour>("CriminalBehaviour");
    module.RegisterComponent<LettersBehaviour>("LettersBehaviour");
}

} // namespace GameContents::OblasterCompany_tap_TapType5
