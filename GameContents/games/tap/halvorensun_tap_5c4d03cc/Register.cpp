#include "GameContents/games/tap/halvorensun_tap_5c4d03cc/Register.h"

#include "GameContents/games/tap/halvorensun_tap_5c4d03cc/CupRound.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::halvorensun_tap_5c4d03cc {

CupShuffle::CupEvents& CupSignals()
{
    static CupShuffle::CupEvents events;
    return events;
}

void Register(engine::Registry& registry)
{
    using CupShuffle::CupShuffleScenario;
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterKit(module);
    module.RegisterComponent<CupShuffleScenario>(
        "CupShuffleScenario", std::function<CupShuffleScenario*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            auto* scenario = obj.AddComponent<CupShuffleScenario>();
            scenario->form = CupShuffle::CupShuffleForm::Endless();
            return scenario;
        }));
    module.RegisterComponent<RoundController>("RoundController");
    module.RegisterComponent<CupShuffle::CupScript>("CupScript");
    module.RegisterComponent<CupShuffle::TransformsWays>("TransformsWays");
    module.RegisterComponent<CupShuffle::FinderObject>("FinderObject");
    if (!registry.HasMethod(typeid(CupShuffle::CupScript), "OpenCap"))
        registry.RegisterMethod<CupShuffle::CupScript>("OpenCap", &CupShuffle::CupScript::OpenCap);
}

} // namespace GameContents::halvorensun_tap_5c4d03cc
