/*
 * Binds the component type names used in this module's scene documents to their classes, under the
 * module's prefix. The two jump-the-columns controller names share one class and differ just in
 * the variant their factory sets, while both column component names map to the same plain class.
 */
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/Register.h"

#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/ColumnControllerNew.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/ColumnsGame.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_f714eb44/WalkPath.h"

#include "GameContents/kits/named_sound_table/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenAnimation.h"

namespace GameContents::ZentrimCompany_sequencing_f714eb44 {
namespace {
// Makes a factory that adds a GameController and sets its design before handing it back; without
// that step the controller would keep its default, variant B. The factory holds a reference to the
// variant, so the variant has to outlive it.
std::function<GameController*(engine::SceneObject&)> InVariant(const ColumnsVariant& variant)
{
    return [&variant](engine::SceneObject& object) {
        auto* made = object.AddComponent<GameController>();
        made->SetVariant(variant);
        return made;
    };
}
} // namespace

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    NamedSoundTable::RegisterKit(module);
    module.RegisterComponent<GameController>("GameController", InVariant(ColumnsVariant::A()));
    module.RegisterComponent<GameController>("GameController214", InVariant(ColumnsVariant::B()));
    module.RegisterComponent<ColumnController>("ColumnController");
    module.RegisterComponent<ColumnController>("ColumnController214");
    module.RegisterComponent<ColumnControllerNew>("ColumnControllerNew");
    // The balls' and the rounds' drawn paths.
    module.RegisterComponent<engine::TweenAnimation>("PathComponent");
    VELMORA_REGISTER_COMPONENTS(module, GameMain, Character, CamMover, Ball, House, PathSeparator);
}

} // namespace GameContents::ZentrimCompany_sequencing_f714eb44
