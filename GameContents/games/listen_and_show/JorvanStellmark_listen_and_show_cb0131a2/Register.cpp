#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_cb0131a2/Register.h"

#include "GameContents/games/listen_and_show/JorvanStellmark_listen_and_show_cb0131a2/MatchGame.h"

#include "GameContents/kits/listen_and_show_base/KitRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::JorvanStellmark_listen_and_show_cb0131a2 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    ListenAndShow::RegisterBase(module, false);
    // Its answers are a record of their own, so the asset type carries the prefix.
    engine::AssetTypes::RegisterDataAsset<ObjectFromGameConfig>(kTypePrefix + ".ObjectFromGameConfig");
    VELMORA_REGISTER_COMPONENTS(module, Root, BtnScript);
}

} // namespace GameContents::JorvanStellmark_listen_and_show_cb0131a2
