/*
 * Registers the pony quest's components with a module, each under a fixed name and with a factory
 * that builds it on the profile passed in. All seven share that one profile, and so meet on the
 * same channels.
 */
#include "GameContents/kits/quests/PonyKit.h"

#include "GameContents/kits/quests/BedController.h"
#include "GameContents/kits/quests/BeeController.h"
#include "GameContents/kits/quests/GameController.h"
#include "GameContents/kits/quests/HelpController.h"
#include "GameContents/kits/quests/Megafon.h"
#include "GameContents/kits/quests/PonyController.h"
#include "GameContents/kits/quests/ScrollController.h"

#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::Quests {

namespace {
template <class T>
void OnProfile(engine::Registry::Module& module, const std::string& name, const PonyQuestProfilePtr& profile)
{
    // The capture copies the shared pointer although the parameter is a reference, so the profile
    // stays alive for components made after registration has returned.
    module.RegisterComponent<T>(name, std::function<T*(engine::SceneObject&)>([profile](engine::SceneObject& obj) {
                                    return obj.AddComponent<T>(profile);
                                }));
}
} // namespace

void RegisterPonyKit(engine::Registry::Module& module, PonyQuestProfilePtr profile)
{
    OnProfile<GameController>(module, "GameController", profile);
    OnProfile<PonyController>(module, "PonyController", profile);
    OnProfile<ScrollController>(module, "ScrollController", profile);
    OnProfile<BedController>(module, "BedController", profile);
    // The registered name differs from the class name here; a lookup by name has to use the
    // string.
    OnProfile<ObstacleBeeController>(module, "BeeController", profile);
    OnProfile<Megafon>(module, "Megafon", profile);
    OnProfile<HelpController>(module, "HelpController", profile);
}

} // namespace GameContents::Quests
