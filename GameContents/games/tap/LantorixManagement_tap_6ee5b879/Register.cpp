#include "GameContents/games/tap/LantorixManagement_tap_6ee5b879/Register.h"

#include "GameContents/games/tap/LantorixManagement_tap_6ee5b879/CupRound.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::LantorixManagement_tap_6ee5b879 {

CupShuffle::CupEvents& CupSignals()
{
    static CupShuffle::CupEvents events;
    return events;
}

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterKit(module);
    module.RegisterComponent<CupShuffle::CupShuffleScenario>("CupShuffleScenario");
    module.RegisterComponent<RoundController>("RoundController");
    module.RegisterComponent<CupShuffle::CupScript>("CupScript");
    module.RegisterComponent<CupShuffle::TransformsWays>("TransformsWays");
    module.RegisterComponent<CupShuffle::FinderObject>("FinderObject");
    if (!registry.HasMethod(typeid(CupShuffle::CupScript), "OpenCap"))
        registry.RegisterMethod<CupShuffle::CupScript>("OpenCap", &CupShuffle::CupScript::OpenCap);
    if (!registry.HasMethod(typeid(CupShuffle::CupShuffleScenario), "StartRoundCallback"))
        registry.RegisterMethod<CupShuffle::CupShuffleScenario>("StartRoundCallback",
                                                                &CupShuffle::CupShuffleScenario::StartRoundCallback);
}

} // namespace GameContents::LantorixManagement_tap_6ee5b879
