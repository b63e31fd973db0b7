/*
 * Registers the kit's components with a module and ties its roots and stages to one shared record.
 * The record is filled first, then captured by the factories, which hand it to each root or stage
 * they create; the caller gets the same record back.
 */
#include "GameContents/kits/catch_base/KitRegistration.h"

#include "GameContents/kits/catch_base/Item.h"
#include "GameContents/kits/catch_base/Mover.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/catch_base/Root.h"
#include "GameContents/kits/catch_base/Settings.h"
#include "GameContents/kits/catch_base/Stage.h"
#include "GameContents/kits/counting_kit/HintHand.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/SceneObject.h"

namespace GameContents::CatchBase {

std::shared_ptr<CatchModule> RegisterKit(engine::Registry::Module& module, StageForm form, bool withRootAndStage)
{
    auto shared = std::make_shared<CatchModule>();
    shared->name = module.Prefix();
    shared->form = form;
    engine::AssetTypes::RegisterDataAsset<Settings>("CatchBase.Settings");
    if (withRootAndStage) {
        // The lambda holds `shared` by value, so the record lives as long as the factory does,
        // even if the caller drops the returned pointer.
        module.RegisterComponent<Root>("Root", std::function<Root*(engine::SceneObject&)>([shared](engine::SceneObject& o) {
            auto* root = o.AddComponent<Root>();
            root->module = shared;
            return root;
        }));
        module.RegisterComponent<Stage>("Stage", std::function<Stage*(engine::SceneObject&)>([shared](engine::SceneObject& o) {
            auto* stage = o.AddComponent<Stage>();
            stage->module = shared;
            // Copied when the stage is created: a later change to the record's form does not move
            // the margin of a stage that already exists.
            stage->offsetBoard = shared->form.offsetBoard;
            return stage;
        }));
    }
    VELMORA_REGISTER_COMPONENTS(module, Pool, Progress, ParticleController, RigboneProvider, HintController);
    module.RegisterComponent<CountingKit::HintTap>("Hint");
    VELMORA_REGISTER_COMPONENTS(module, Item, TapZone, Mover);
    return shared;
}

} // namespace GameContents::CatchBase
