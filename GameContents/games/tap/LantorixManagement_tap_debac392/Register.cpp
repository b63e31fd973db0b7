#include "GameContents/games/tap/LantorixManagement_tap_debac392/Register.h"

#include "GameContents/games/tap/LantorixManagement_tap_debac392/Presents.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagement_tap_debac392 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<PresentGameScenario>("PresentGameScenario");
    module.RegisterComponent<BaloonObject>("BaloonObject");
    module.RegisterComponent<GridElmnt>("GridElmnt");
    module.RegisterComponent<Raycaster>("Raycaster");
    module.RegisterComponent<GiftComponent>("GiftComponent");
    module.RegisterComponent<HelperPointer>("HelperPointer");
}

} // namespace GameContents::LantorixManagement_tap_debac392
