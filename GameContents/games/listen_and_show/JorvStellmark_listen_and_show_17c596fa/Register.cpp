/*
 * Opens one module scope under the type-name prefix and adds the kit's base components and the
 * roots of both games to it, so that they share the prefix.
 */
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_17c596fa/Register.h"

#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_17c596fa/BodyParts.h"

#include "GameContents/kits/listen_and_show_base/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::JorvStellmark_listen_and_show_17c596fa {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    ListenAndShow::RegisterBase(module, false);
    VELMORA_REGISTER_COMPONENTS(module, Root, Root_b_8);
}

} // namespace GameContents::JorvStellmark_listen_and_show_17c596fa
