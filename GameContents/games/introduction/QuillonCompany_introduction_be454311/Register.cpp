/*
 * Makes the tap lesson's two components known under the module prefix, and the tap handler known
 * by its name, so that scene documents can refer to them.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_be454311/Register.h"

#include "GameContents/games/introduction/QuillonCompany_introduction_be454311/GameMain.h"

#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_introduction_be454311 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameMain, SingleObject);
    module.RegisterMethod<SingleObject>("ClickMeBtn", &SingleObject::ClickMeBtn);
}

} // namespace GameContents::QuillonCompany_introduction_be454311
