/*
 * Registers the shared base and then Root and BtnScript in a single module opened under
 * kTypePrefix, the prefix that this game's scene documents put before their type names.
 */
#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_cfd13d5e/Register.h"

#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_cfd13d5e/ShuffleGame.h"

#include "GameContents/kits/listen_and_show_base/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::JorvanStellmark_listen_and_show_cfd13d5e {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    ListenAndShow::RegisterBase(module, false);
    VELMORA_REGISTER_COMPONENTS(module, Root, BtnScript);
}

} // namespace GameContents::JorvanStellmark_listen_and_show_cfd13d5e
