/*
 * Registers what the games built on this base share, and may be called once per module. Component
 * types go into the module on each call, while the ControllerUI methods are looked up in the
 * parent registry first and added only if absent.
 */
#include "GameContents/kits/listen_and_show_base/KitRegistration.h"

#include "GameContents/kits/listen_and_show_base/BtnScript.h"
#include "GameContents/kits/listen_and_show_base/ControllerUI.h"
#include "GameContents/kits/listen_and_show_base/Cursor.h"
#include "GameContents/kits/listen_and_show_base/ObjectFromGame.h"

#include "engine/assets/AssetTypes.h"

namespace GameContents::ListenAndShow {

void RegisterBase(engine::Registry::Module& module, bool withButton)
{
    // Registering a data asset again is harmless: every module on the base names it.
    engine::AssetTypes::RegisterDataAsset<ObjectFromGameConfig>("ObjectFromGameConfig");
    // These two are registered whatever `withButton` says; the flag affects only BtnScript, so a
    // game with its own button type still gets the hand and the click hooks.
    VELMORA_REGISTER_COMPONENTS(module, Cursor, ControllerUI);
    if (withButton) module.RegisterComponent<BtnScript>("BtnScript");
    // Methods belong to the type, which every module on the base shares: named once.
    auto& registry = module.Parent();
    const std::type_index hooks(typeid(ControllerUI));
    // Each name is tested by itself, so one that is already present does not keep the others out.
    // A new hook needs its own test here too.
    if (!registry.HasMethod(hooks, "TouchOnGameButton"))
        module.RegisterMethod<ControllerUI>("TouchOnGameButton", &ControllerUI::TouchOnGameButton);
    if (!registry.HasMethod(hooks, "PlayBtnRepetition"))
        module.RegisterMethod<ControllerUI>("PlayBtnRepetition", &ControllerUI::PlayBtnRepetition);
    if (!registry.HasMethod(hooks, "TapOnGiftBox")) module.RegisterMethod<ControllerUI>("TapOnGiftBox", &ControllerUI::TapOnGiftBox);
    if (!registry.HasMethod(hooks, "TouchOnPart")) module.RegisterMethod<ControllerUI>("TouchOnPart", &ControllerUI::TouchOnPart);
    if (!registry.HasMethod(hooks, "PlaySmallBtnRepetition"))
        module.RegisterMethod<ControllerUI>("PlaySmallBtnRepetition", &ControllerUI::PlaySmallBtnRepetition);
}

} // namespace GameContents::ListenAndShow
