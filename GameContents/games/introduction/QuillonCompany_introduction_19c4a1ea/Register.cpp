/*
 * Registers GameMain in the module of kTypePrefix, so that a scene document can name the component
 * under that prefix.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_19c4a1ea/Register.h"

#include "GameContents/games/introduction/QuillonCompany_introduction_19c4a1ea/GameMain.h"

#include "engine/core/Registry.h"

namespace GameContents::QuillonCompany_introduction_19c4a1ea {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<GameMain>("GameMain");
}

} // namespace GameContents::QuillonCompany_introduction_19c4a1ea
