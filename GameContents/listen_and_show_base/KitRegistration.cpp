/*
 * Registers the shared component types and two ControllerUI methods on the module the caller
 * passes in. The data asset type goes through the static AssetTypes call instead, not through that
 * module.
 */
#include "GameContents/listen_and_show_base/KitRegistration.h"

#include "GameContents/listen_and_show_base/BtnScript.h"
#include "GameContents/listen_and_show_base/ControllerUI.h"
#include "GameContents/listen_and_show_base/Cursor.h"
#include "GameContents/listen_and_show_base/ObjectFromGame.h"

#include "engine/assets/AssetTypes.h"

namespace GameContents::ListenAndShow {

void RegisterBase(engine::Registry::Module& module)
{
    // Registering a data asset again is harmless: every module on the base names it.
    engine::AssetTypes::RegisterDataAsset<ObjectFromGameConfig>("ObjectFromGameConfig");
    module.RegisterComponent<Cursor>("Cursor");
    module.RegisterComponent<ControllerUI>("ControllerUI");
    module.RegisterComponent<BtnScript>("BtnScript");
    // The registered name is a separate string: renaming the C++ method leaves it unchanged, and
    // whatever looks the method up by name depends on it.
    module.RegisterMethod<ControllerUI>("TouchOnGameButton", &ControllerUI::TouchOnGameButton);
    module.RegisterMethod<ControllerUI>("PlayBtnRepetition", &ControllerUI::PlayBtnRepetition);
}

} // namespace GameContents::ListenAndShow
