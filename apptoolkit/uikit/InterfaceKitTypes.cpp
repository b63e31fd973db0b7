/*
 * Ties type names in stored scenes to C++ classes by filling a registry in one pass. Components go
 * into the registry passed in, while data assets go to engine::AssetTypes through static calls.
 * Two further functions then add their own groups to the same registry. Every call takes a
 * concrete class as its template argument, so a new type needs both its header in the list below
 * and a line in the function.
 */
#include "apptoolkit/uikit/InterfaceKitTypes.h"

#include "apptoolkit/for_parents/ForParentsTypes.h"
#include "apptoolkit/input/RecentTouchOnlyInput.h"
#include "apptoolkit/input/RecentTouchOnlyInputModule.h"
#include "apptoolkit/input/RecentTouchWithExceptions.h"
#include "apptoolkit/legacy/AssetBundleManager.h"
#include "apptoolkit/legacy/BundlesController.h"
#include "apptoolkit/legacy/ClearCache.h"
#include "apptoolkit/more_apps/ShelfLayout.h"
#include "apptoolkit/legacy/CustomIntroScene.h"
#include "apptoolkit/legacy/MenuItemController.h"
#include "apptoolkit/startup/InitialSettings.h"
#include "apptoolkit/startup/OpenUrl.h"
#include "apptoolkit/startup/RelativeStreching.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "apptoolkit/ui_kit/Adjuster.h"
#include "apptoolkit/ui_kit/Checkbox.h"
#include "apptoolkit/ui_kit/SoundPlayer.h"
#include "apptoolkit/ui_kit/StateButton.h"
#include "apptoolkit/uikit/WebContentRequester.h"
#include "apptoolkit/uikit/ScreenTransition.h"
#include "apptoolkit/uikit/SwipeableGallery.h"
#include "apptoolkit/uikit/TestScroll.h"
#include "apptoolkit/uikit/backbutton/EscapeButtonClickHandler.h"
#include "apptoolkit/uikit/backbutton/QuitGamePopup.h"
#include "apptoolkit/uikit/backbutton/QuitGameTitle.h"
#include "apptoolkit/uikit/widgets/ClickCollider.h"
#include "apptoolkit/uikit/widgets/DebugBehavior.h"
#include "apptoolkit/uikit/widgets/Decolorer.h"
#include "apptoolkit/uikit/widgets/DownUpScaler.h"
#include "apptoolkit/uikit/widgets/InputHandler.h"
#include "apptoolkit/uikit/widgets/LoadingLayer.h"
#include "apptoolkit/uikit/widgets/PlayableRigbone.h"
#include "apptoolkit/uikit/widgets/Popup.h"
#include "apptoolkit/uikit/widgets/PostponedAction.h"
#include "apptoolkit/uikit/widgets/Preloader.h"
#include "apptoolkit/uikit/widgets/Pulse.h"
#include "apptoolkit/uikit/widgets/SceneSwitcher.h"
#include "apptoolkit/uikit/widgets/Sounds.h"
#include "apptoolkit/uikit/widgets/TweenMover.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Registry.h"
#include "engine/platform/Localize.h"
#include "apptoolkit/update_app/HorizontalRectShrinker.h"
#include "apptoolkit/update_app/RectMaxSizeSetter.h"
#include "apptoolkit/update_app/UpdateAppPopupView.h"
#include "apptoolkit/update_app/UpdateAppScope.h"

namespace PelloMi {

// Each string is the bare class name without its namespace. Classes from several namespaces meet
// in this one list, so a new entry must not reuse a name that is already taken, even if its C++
// type is distinct.
void RegisterInterfaceKitTypes(engine::Registry& r)
{
    namespace kit = PelloMiUtils::VxToolkitUtilities::AppUtils::Kern;
    r.RegisterComponent<SceneTransition>("SceneTransition");
    r.RegisterComponent<KernUtils::IntroScene>("IntroScene");
    r.RegisterComponent<KernUtils::CustomIntroScene>("CustomIntroScene");
    // The text is a key that scene documents carry, so it has to stay letter for letter as it is;
    // renaming the class alone is harmless, but changing the string would leave such documents
    // naming an unknown type.
    r.RegisterComponent<KernUtils::RelativeStreching>("RelativeStreching");
    r.RegisterComponent<KernUtils::OpenUrl>("OpenUrl");
    VELMORA_REGISTER_COMPONENTS(r, RecentTouchOnlyInput, RecentTouchWithExceptions, RecentTouchOnlyInputModule,
        TestScroll);
    // The kit alias only shortens the C++ side of these lines. It is not part of the registered
    // names, so moving a class to another namespace changes nothing for the documents.
    r.RegisterComponent<kit::Pulse>("Pulse");
    r.RegisterComponent<kit::TweenMover>("TweenMover");
    r.RegisterComponent<kit::DownUpScaler>("DownUpScaler");
    r.RegisterComponent<kit::Decolorer>("Decolorer");
    r.RegisterComponent<kit::PlayableRigbone>("PlayableRigbone");
    r.RegisterComponent<kit::PostponedAction>("PostponedAction");
    r.RegisterComponent<kit::Preloader>("Preloader");
    r.RegisterComponent<kit::Popup>("Popup");
    r.RegisterComponent<kit::ClickCollider>("ClickCollider");
    r.RegisterComponent<kit::SceneSwitcher>("SceneSwitcher");
    r.RegisterComponent<kit::DebugBehavior>("DebugBehavior");
    r.RegisterComponent<kit::InputHandler>("InputHandler");
    r.RegisterComponent<kit::ScreenTransition>("ScreenTransition");
    r.RegisterComponent<kit::SwipeableGallery>("SwipeableGallery");
    r.RegisterComponent<KernUtils::IAP::LoadingLayer>("LoadingLayer");
    r.RegisterComponent<Pellomi::kern_utils::BackButton::EscapeButtonClickHandler>("EscapeButtonClickHandler");
    r.RegisterComponent<Pellomi::kern_utils::QuitGameScreen::QuitGamePopup>("QuitGamePopup");
    // The first QuitGameTitle is a namespace and the second the class inside it; only the class
    // name is registered.
    r.RegisterComponent<Pellomi::kern_utils::QuitGameTitle::QuitGameTitle>("QuitGameTitle");
    r.RegisterComponent<KernUtils::AssetBundleManager>("AssetBundleManager");
    r.RegisterComponent<KernUtils::MenuItemController>("MenuItemController");
    r.RegisterComponent<KernUtils::ClearCache>("ClearCache");
    // This component takes its clip from a UIKitSounds object, which is why that type is
    // registered among the data assets further down.
    r.RegisterComponent<UIKit::SoundPlayer>("SoundPlayer");
    // The UI kit parts that page templates carry, so their copies keep them.
    r.RegisterComponent<UIKit::StateButton>("StateButton");
    // Registered apart from its base because the name decides which ChangeView runs: StateButton
    // swaps a sprite or colour, FlipStateButton mirrors the object.
    r.RegisterComponent<UIKit::FlipStateButton>("FlipStateButton");
    r.RegisterComponent<UIKit::Checkbox>("Checkbox");
    // Switcher looks for a StateButton on its own object, and Checkbox refers to one through a
    // field, so both depend on the StateButton entry above to work in a scene.
    r.RegisterComponent<UIKit::Switcher>("Switcher");
    r.RegisterComponent<UIKit::TextAdjuster>("TextAdjuster");
    r.RegisterComponent<UIKit::AdaptiveLayoutGroup>("AdaptiveLayoutGroup");
    r.RegisterComponent<UIKit::InlineImage>("InlineImage");
    r.RegisterComponent<kit::WebContentRequester>("WebContentRequester");
    r.RegisterComponent<engine::Localize>("Localize");
    r.RegisterComponent<UpdateApp::UpdateAppScope>("UpdateAppScope");
    r.RegisterComponent<UpdateApp::View::UpdateAppPopupView>("UpdateAppPopupView");
    r.RegisterComponent<UpdateApp::View::HorizontalRectShrinker>("HorizontalRectShrinker");
    r.RegisterComponent<UpdateApp::View::RectMaxSizeSetter>("RectMaxSizeSetter");

    // These calls do not take the registry, so what they record is not tied to r: filling a second
    // registry would run them again for the same three names.
    engine::AssetTypes::RegisterDataAsset<KernUtils::BundlesController>("BundlesController");
    engine::AssetTypes::RegisterDataAsset<kit::Sounds>("Sounds");
    engine::AssetTypes::RegisterDataAsset<UIKit::UIKitSounds>("UIKitSounds");

    // Receives the same registry, so the rule of one name per type extends to the names these two
    // functions add.
    PelloMiUtils::VxToolkitAppIntegration::ForParents::RegisterForParentsTypes(r);
    MoreApps::RegisterShelfTypes(r);
}

} // namespace PelloMi
