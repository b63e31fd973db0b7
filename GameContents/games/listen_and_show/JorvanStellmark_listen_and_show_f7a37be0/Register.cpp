/*
 * Registers the shared listen-and-show base and then this game's own components, all through the
 * module for kTypePrefix.
 */
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_f7a37be0/Register.h"

#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_f7a37be0/CarGame.h"

#include "GameContents/kits/listen_and_show_base/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::JorvanStellmark_listen_and_show_f7a37be0 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    ListenAndShow::RegisterBase(module, false);
    // BtnScript here is this namespace's class, which hides the kit's base of that name.
    VELMORA_REGISTER_COMPONENTS(module, Root, BtnScript);
}

} // namespace GameContents::JorvanStellmark_listen_and_show_f7a37be0
