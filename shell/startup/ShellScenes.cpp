#include "shell/startup/ShellScenes.h"

#include "shell/installers/ProjectInstallers.h"
#include "shell/login/LoginSceneBuilder.h"
#include "shell/scenes/SceneBuild.h"
#include "shell/startup/IntroSceneController.h"
#include "shell/startup/IntroSceneExit.h"
#include "shell/login/CheckSessions.h"

#include "apptoolkit/parental_gate/ParentalGateBuilder.h"
#include "apptoolkit/platform/ServiceAddresses.h"
#include "apptoolkit/update_app/UpdateAppPopupBlueprint.h"
#include "apptoolkit/update_app/UpdateAppScope.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"

#include "engine/audio/AudioResources.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"

namespace Velmora::Startup {

PackedArt::Skeleton ShellScenes::IntroArt() { return PackedArt::LoadSkeleton(IntroFolder, "intro"); }

engine::SkeletonDataPtr ShellScenes::IntroSkeleton() { return IntroArt().data; }

std::shared_ptr<PelloMi::UpdateApp::Data::UpdateAppData> ShellScenes::UpdateAppSettings()
{
    using namespace PelloMi::UpdateApp::Data;
    auto data = std::make_shared<UpdateAppData>();
    data->_url = PelloMi::ServiceAddresses::VersionCheck();
    const std::string& id = engine::Application::Identifier();
    data->_updateDataLinks = {{StoreType::GooglePlay, "market://details?id=" + id},
                              {StoreType::Amazon, "amzn://apps/android?p=" + id}};
    data->_updatePopupBlueprint = PelloMi::UpdateApp::View::UpdateAppPopupBlueprint::Create();
    return data;
}

void ShellScenes::BuildIntro(engine::Scene&)
{
    Installers::ProjectInstallers::AddTo(engine::di::ProjectContext::Get());
    auto* context = engine::SceneObject::Create("SceneContext")->AddComponent<engine::di::SceneContext>();

    auto* exit = engine::SceneObject::Create("IntroSceneExit")->AddComponent<IntroSceneExit>();
    exit->_sceneLogin.buildIndex = engine::Engine::Current().GetRegistry().SceneBuildIndex(Login);

    // Re-checks the sign-in after every game; it keeps itself across scene loads.
    auto* sessions = engine::SceneObject::Create("CheckSessions")->AddComponent<CheckSessions>();
    sessions->_loginScene.name = Login;

    // The parental gate, kept across scene loads for every caller after the intro.
    if (!ParentalGateMathUtils::ParentalGateMath::instance.Get()) ParentalGateMathUtils::ParentalGateBuilder::Build();

    // First, so the audio controller the start-up component makes finds its listener.
    SceneBuild::MainCamera(engine::Color(0.56f, 0.83f, 0.96f));

    auto* controller =
        engine::SceneObject::Create("IntroSceneController")->AddComponent<PelloMi::UI::IntroScene::IntroSceneController>();
    auto art = IntroArt();
    controller->rigboneDataAsset = art.data;
    controller->rigboneAtlas = art.atlas;
    if (auto bg = engine::AudioResources::Load(std::string(IntroFolder) + "/" + controller->BackgroundClipName))
        controller->audioFiles.push_back(bg);
    controller->orientation = KernUtils::Orientation::Landscape;
    controller->_sceneExit = exit;

    // The app-update check runs at the end of the intro when the launch names the maker's
    // services; its scope stays for the prompt's whole life.
    if (!PelloMi::UpdateApp::UpdateAppScope::IsAwakened()) {
        auto* scope = engine::SceneObject::Create("UpdateAppScope")->AddComponent<PelloMi::UpdateApp::UpdateAppScope>();
        scope->_updateAppData = UpdateAppSettings();
    }
    controller->_forceUpdateEnabled = PelloMi::ServiceAddresses::IsHostGiven();

    context->Run();
}

void ShellScenes::BuildLogin(engine::Scene& scene)
{
    SceneBuild::MainCamera(engine::Color(0.89f, 0.96f, 1.0f));
    // The background, behind whatever the login flow lays over it.
    auto* canvasObject = engine::SceneObject::CreateWith<engine::RectTransform>("Background Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(-100);
    auto* background = engine::SceneObject::CreateWith<engine::RectTransform>("Background", canvasObject->GetTransform());
    static_cast<engine::RectTransform*>(background->GetTransform())->Stretch();
    auto* image = background->AddComponent<engine::Image>();
    auto sprite = PackedArt::Sprite(LoginBackground);
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    // The picture covers the screen in either orientation without being stretched: what does
    // not fit is cut at the sides (portrait) or the top and bottom.
    if (sprite && sprite->GetRect().height > 0) {
        auto* fitter = background->AddComponent<engine::AspectRatioFitter>();
        fitter->SetAspectRatio(sprite->GetRect().width / sprite->GetRect().height);
        fitter->SetAspectMode(engine::AspectRatioFitter::AspectMode::EnvelopeParent);
    }
    Login::LoginSceneBuilder::Build(scene);
}

} // namespace Velmora::Startup
