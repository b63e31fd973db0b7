/*
 * Registers the counting kit's components by name for one of three module forms. The sound and
 * megaphone types receive the form through a factory, while the hint types are the same in each
 * form.
 */
#include "GameContents/counting_kit/KitRegistration.h"

#include "GameContents/counting_kit/HintControllers.h"
#include "GameContents/counting_kit/HintHand.h"
#include "GameContents/counting_kit/MegaPhoneController.h"
#include "GameContents/counting_kit/SoundController.h"

#include "engine/core/SceneObject.h"

namespace GameContents::CountingKit {

namespace {
// T needs a `form` field. The value is captured by copy, so each component made later under this
// name gets the form chosen at registration.
template <class T>
void RegisterInForm(engine::Registry::Module& module, const std::string& name, KitForm form)
{
    module.RegisterComponent<T>(name, std::function<T*(engine::SceneObject&)>([form](engine::SceneObject& obj) {
                                    auto* component = obj.AddComponent<T>();
                                    component->form = form;
                                    return component;
                                }));
}
} // namespace

void RegisterKit(engine::Registry::Module& module, KitForm form)
{
    RegisterInForm<SoundController>(module, "SoundController", form);
    RegisterInForm<MegaPhoneController>(module, "MegaPhoneController", form);
    module.RegisterComponent<HintTapController>("HintTapController");
    module.RegisterComponent<HintDragController>("HintDragController");
    module.RegisterComponent<HintTap>("HintTap");
    module.RegisterComponent<HintDrag>("HintDrag");
    // The names below are aliases: they add a second name for a type already registered above.
    // DragNumber stops here, TapToCount adds two aliases, and Jungle adds a third whose factory
    // sets the form as well.
    if (form == KitForm::DragNumber) return;
    module.RegisterComponent<HintTapController>("HintController");
    module.RegisterComponent<HintTap>("Hint");
    if (form == KitForm::Jungle) RegisterInForm<MegaPhoneController>(module, "MegaphoneController", form);
}

} // namespace GameContents::CountingKit
