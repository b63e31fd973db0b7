/*
 * Binds the names used in scene documents to this game's component types. One class can serve two
 * designs: the factory adds the component and sets its form before handing it back, so the same
 * class is registered under two names that differ only in that form. The sound table kit is
 * registered through the same module and so shares its prefix.
 */
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/Register.h"

#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/DragController.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/GameController.h"
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/SlotsController.h"

#include "GameContents/kits/named_sound_table/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::ZentrimCompany_sequencing_7b1ef51a {
namespace {
// The form is captured by value, since the returned factory outlives this call.
template <class T>
std::function<T*(engine::SceneObject&)> InForm(CardGameForm form)
{
    return [form](engine::SceneObject& object) {
        auto* made = object.AddComponent<T>();
        made->SetForm(form);
        return made;
    };
}
} // namespace

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    NamedSoundTable::RegisterKit(module);
    module.RegisterComponent<GameController>("GameController", InForm<GameController>(CardGameForm::Ghost));
    module.RegisterComponent<GameController>("GameController2", InForm<GameController>(CardGameForm::HintObjects));
    module.RegisterComponent<DragController>("DragController", InForm<DragController>(CardGameForm::Ghost));
    module.RegisterComponent<DragController>("DragController2", InForm<DragController>(CardGameForm::HintObjects));
    module.RegisterComponent<SlotsController>("SlotsController");
}

} // namespace GameContents::ZentrimCompany_sequencing_7b1ef51a
