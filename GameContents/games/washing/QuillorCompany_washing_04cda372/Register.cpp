#include "GameContents/games/washing/QuillorCompany_washing_04cda372/Register.h"

#include "GameContents/games/washing/QuillorCompany_washing_04cda372/WashedObject.h"

#include "GameContents/kits/washing_kit/core/WashedObjectParts.h"

#include "engine/core/Registry.h"

namespace GameContents::QuillorCompany_washing_04cda372 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<WashedObject>("WashedObject");
}

} // namespace GameContents::QuillorCompany_washing_04cda372
