/*
 * Fills the engine's registry with the shell's scenes and component types, then prepares the texts
 * and the language hook. Scenes are stored as builder functions under a name, and components as
 * types under the name that scene documents use. Larger areas, such as the parents' pages, the
 * catalogue and the in-game part, add their own entries through the same registry. The order
 * matters where one registration looks at what is already there, as the catalogue does with its
 * placeholders.
 */
#include "shell/startup/RegisterShell.h"

#include "shell/login/SelectableAgeRangeView.h"
#include "shell/login/SelectableAvatarView.h"
#include "shell/login/SelectableTextView.h"
#include "shell/catalogue/RegisterCatalogue.h"
#include "shell/category/CategoryScene.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/ingame/RegisterInGame.h"
#include "shell/parents/ForParentsPages.h"
#include "shell/parents/ForParentsScene.h"
#include "shell/layout/LoginScreenOrientationManager.h"
#include "shell/layout/LayoutVariants.h"
#include "shell/layout/SourceRectSizer.h"
#include "shell/login/DevicesPopUp.h"
#include "shell/login/EnterChildNameScreen.h"
#include "shell/login/ForgotPasswordScreen.h"
#include "shell/login/KeyboardController.h"
#include "shell/login/QuillfieldFixBetter.h"
#include "shell/login/LoadingPopUp.h"
#include "shell/login/LoginBootstrapper.h"
#include "shell/login/LoginScreen.h"
#include "shell/login/OnboardingServiceInstaller.h"
#include "shell/login/SelectChildAgeScreen.h"
#include "shell/login/SelectChildAvatarScreen.h"
#include "shell/login/SelectTopicsScreen.h"
#include "shell/login/SignUpController.h"
#include "shell/login/SignUpScreen.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/login/UIViewDevice.h"
#include "shell/login/WelcomeScreen.h"
#include "shell/mainmenu/MainMenuScene.h"
#include "shell/learningpath/LearningPathScenes.h"
#include "shell/oldmenus/OldMenusScenes.h"
#include "shell/rest/RequestController.h"
#include "shell/services/MaintenancePanel.h"
#include "shell/services/rateus/PopUpRate.h"
#include "shell/services/rateus/RateUsInstaller.h"
#include "shell/settings/AppSettings.h"
#include "shell/startup/ForceUpdatePopUp.h"
#include "shell/login/CheckSessions.h"
#include "shell/startup/IntroSceneController.h"
#include "shell/startup/IntroSceneExit.h"
#include "shell/startup/LanguageService.h"
#include "shell/startup/PackedTexts.h"
#include "shell/startup/ShellScenes.h"
#include "shell/startup/devscenes/RegisterDevScenes.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Registry.h"
#include "engine/platform/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Toggle.h"

namespace Velmora {

void RegisterShell(engine::Registry& registry)
{
    using namespace Startup;
    // The HasScene checks keep a builder registered earlier under the same name, so a caller can
    // supply its own scene before this runs. The intro goes in first. Login must also be
    // registered before the intro is built, because BuildIntro asks the registry for the login
    // scene's build index.
    if (!registry.HasScene(ShellScenes::Intro)) registry.RegisterScene(ShellScenes::Intro, &ShellScenes::BuildIntro);
    if (!registry.HasScene(ShellScenes::Login)) registry.RegisterScene(ShellScenes::Login, &ShellScenes::BuildLogin);
    // The transition scene needs only to exist under its name; its builder adds no objects.
    if (!registry.HasScene(ShellScenes::Transition)) registry.RegisterScene(ShellScenes::Transition, [](engine::Scene&) {});

    // The string is the key by which scene documents find the type, and here it equals the class's
    // TypeName(). Renaming one without the other would leave documents pointing at a name that is
    // not registered.
    registry.RegisterComponent<PelloMi::UI::IntroScene::IntroSceneController>("IntroSceneController");
    // The using directive above lets the types from Startup stand here without a qualifier. Types
    // from other nested namespaces are registered one by one, with the qualified type and a short
    // name.
    VELMORA_REGISTER_COMPONENTS(registry, IntroSceneExit, CheckSessions, ForceUpdatePopUp, LanguageService,
        MaintenancePanel);
    registry.RegisterComponent<Rest::RequestController>("RequestController");
    registry.RegisterComponent<UI::MainMenu::PopUpRate>("PopUpRate");
    VELMORA_REGISTER_COMPONENTS(registry, RateUsInstaller, UIGameItem);
    registry.RegisterComponent<UI::SelectableAgeRangeView>("SelectableAgeRangeView");
    registry.RegisterComponent<UI::SelectableAvatarView>("SelectableAvatarView");
    registry.RegisterComponent<UI::SelectableTextView>("SelectableTextView");
    // The login scene's components.
    registry.RegisterComponent<StateMachine::LoginBootstrapper>("LoginBootstrapper");
    // The short names drop the namespace, so two components that share a class name in different
    // namespaces would compete for one key.
    registry.RegisterComponent<Authorization::OnboardingServiceInstaller>("OnboardingServiceInstaller");
    registry.RegisterComponent<LoginScreenOrientationManager>("LoginScreenOrientationManager");
    registry.RegisterComponent<Login::WelcomeScreen>("WelcomeScreen");
    registry.RegisterComponent<Login::SignUpScreen>("SignUpScreen");
    registry.RegisterComponent<Login::SignUpController>("SignUpController");
    registry.RegisterComponent<Login::LoginScreen>("LoginScreen");
    registry.RegisterComponent<Login::ForgotPasswordScreen>("ForgotPasswordScreen");
    registry.RegisterComponent<Login::UIInputViewModel>("UIInputViewModel");
    registry.RegisterComponent<Login::KeyboardController>("KeyboardController");
    registry.RegisterComponent<Login::QuillfieldFixBetter>("QuillfieldFixBetter");
    registry.RegisterComponent<Login::SelectChildAgeScreen>("SelectChildAgeScreen");
    registry.RegisterComponent<Login::SelectTopicsScreen>("SelectTopicsScreen");
    registry.RegisterComponent<Login::EnterChildNameScreen>("EnterChildNameScreen");
    registry.RegisterComponent<Login::SelectChildAvatarScreen>("SelectChildAvatarScreen");
    registry.RegisterComponent<Login::DevicesPopUp>("DevicesPopUp");
    registry.RegisterComponent<Login::LoadingPopUp>("LoadingPopUp");
    registry.RegisterComponent<Login::UIViewDevice>("UIViewDevice");
    registry.RegisterComponent<UI::LayoutVariants>("LayoutVariants");
    registry.RegisterComponent<UI::SourceRectSizer>("SourceRectSizer");
    // From here each area registers its own entries; this function only fixes the order in which
    // they run.
    DevScenes::RegisterDevScenes(registry);
    Parents::ForParentsScene::Register(registry);
    Parents::ForParentsPages::Register(registry);
    // Before the catalogue, whose placeholders stand in only for scenes nobody registered.
    Navigation::MainMenu::MainMenuScene::Register(registry);
    CategoryScene::Register(registry);
    LearningPathScenes::Register(registry);
    OldMenusScenes::Register(registry);
    // A scene whose real builder should be used in place of a placeholder has to be registered
    // above this call.
    RegisterCatalogue(registry);
    InGame::RegisterInGame(registry);

    // The count of loaded tables is not needed here. With the folder missing, Load logs an error
    // and returns 0, and registration carries on with keys shown in place of texts.
    PackedTexts::Load();
    // The settings' language step reaches the app's localisation tables.
    if (!AppSettings::SetLocalizationLanguage)
        AppSettings::SetLocalizationLanguage = [](const std::string& language) {
            // The hook captures nothing and fetches the localisation instance at each call. It is
            // set only when empty, so one installed earlier stays in force and a repeated
            // registration does not replace it.
            engine::Localization::Instance().SetCurrentLanguage(language);
        };
}

} // namespace Velmora
