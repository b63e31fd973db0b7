/*
 * Opens a module scope from the type-name prefix, then adds the kit's base components and this
 * game's own root to it, the latter under the name "Root".
 */
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_4c57131b/Register.h"

#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_4c57131b/Root.h"

#include "GameContents/kits/listen_and_show_base/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::JorvStellmark_listen_and_show_4c57131b {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    ListenAndShow::RegisterBase(module);
    module.RegisterComponent<Root>("Root");
}

} // namespace GameContents::JorvStellmark_listen_and_show_4c57131b
