/*
 * Registers the kit's base types and then this game's Root and BtnScript in one registry module
 * opened with kTypePrefix, the prefix its type names carry in scene documents.
 */
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_9f34a1fe/Register.h"

#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_9f34a1fe/AnimalFigures.h"

#include "GameContents/kits/listen_and_show_base/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::JorvStellmark_listen_and_show_9f34a1fe {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    ListenAndShow::RegisterBase(module, false);
    VELMORA_REGISTER_COMPONENTS(module, Root, BtnScript);
}

} // namespace GameContents::JorvStellmark_listen_and_show_9f34a1fe
