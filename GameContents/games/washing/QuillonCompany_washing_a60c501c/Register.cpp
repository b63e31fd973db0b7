/*
 * Registers the car wash's WashedObject under this module's prefix. It is the derived class, so a
 * scene that names it gets the car's own stage overrides.
 */
#include "GameContents/games/washing/QuillonCompany_washing_a60c501c/Register.h"

#include "GameContents/games/washing/QuillonCompany_washing_a60c501c/WashedObject.h"

#include "GameContents/kits/washing_kit/core/WashedObjectParts.h"

#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_washing_a60c501c {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<WashedObject>("WashedObject");
}

} // namespace GameContents::QuillonCompany_washing_a60c501c
