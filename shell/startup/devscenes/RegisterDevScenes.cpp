/*
 * Passes the developer scenes' seven component types to the registry in a single call.
 */
#include "shell/startup/devscenes/RegisterDevScenes.h"

#include "shell/startup/devscenes/Candy.h"
#include "shell/startup/devscenes/Candy2.h"
#include "shell/startup/devscenes/RandomSiblingOrder.h"
#include "shell/startup/devscenes/SetAsAnchorTarget.h"
#include "shell/startup/devscenes/Test.h"
#include "shell/startup/devscenes/TestLoadAllGame.h"
#include "shell/startup/devscenes/ThrowSimulation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace Velmora::DevScenes {

void RegisterDevScenes(engine::Registry& registry)
{
    // A new developer component needs its header included above and its type added here, because
    // the macro takes the types themselves.
    VELMORA_REGISTER_COMPONENTS(registry, ThrowSimulation, Candy, Candy2, Test, RandomSiblingOrder, SetAsAnchorTarget,
                                TestLoadAllGame);
}

} // namespace Velmora::DevScenes
