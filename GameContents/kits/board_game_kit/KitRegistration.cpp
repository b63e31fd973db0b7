/*
 * Registers factories that add the idle hand and the pool to a scene object and apply a module's
 * settings to them. Each factory holds its own copy of the settings, so later changes by the
 * caller do not reach it.
 */
#include "GameContents/kits/board_game_kit/KitRegistration.h"

#include "GameContents/kits/board_game_kit/ObjectsPool.h"

#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::BoardGameKit {

void RegisterHint(engine::Registry::Module& module, const std::string& name, const KitSettings& settings)
{
    module.RegisterComponent<IdleTapHint>(
        name, std::function<IdleTapHint*(engine::SceneObject&)>([settings](engine::SceneObject& obj) {
            auto* hint = obj.AddComponent<IdleTapHint>();
            // The loop count and the reset flag are starting values, since Fields also names them
            // and scene data can replace them.
            hint->targetSource = settings.hintTargets;
            hint->animShowCount = settings.hintLoops;
            hint->resetHidesHand = settings.resetHidesHand;
            // Has to be set before the scene's fields are read, because Fields uses it to choose
            // which reference receives the hand.
            hint->worldHand = settings.worldHand;
            return hint;
        }));
}

void RegisterKit(engine::Registry::Module& module, const KitSettings& settings)
{
    RegisterHint(module, "HintTapController", settings);
    RegisterPool(module, settings);
}

void RegisterPool(engine::Registry::Module& module, const KitSettings& settings)
{
    module.RegisterComponent<ObjectsPool>(
        "ObjectsPool", std::function<ObjectsPool*(engine::SceneObject&)>([settings](engine::SceneObject& obj) {
            auto* pool = obj.AddComponent<ObjectsPool>();
            pool->setsSharedInstance = settings.poolSetsSharedInstance;
            // Outside a scene document the pool has already woken when the factory gets it.
            if (pool->setsSharedInstance) ObjectsPool::SharedInstance = pool;
            return pool;
        }));
}

} // namespace GameContents::BoardGameKit
