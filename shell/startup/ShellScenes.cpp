#include "shell/startup/ShellScenes.h"

#include "shell/installers/ProjectInstallers.h"
#include "shell/startup/IntroSceneController.h"
#include "shell/startup/IntroSceneExit.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"

namespace Velmora::Startup {

namespace {
constexpr const char* kIntroSkeleton = R"({
  "skeleton": {"width": 400, "height": 400},
  "bones": [{"name": "root"}, {"name": "logo", "parent": "root", "length": 100}],
  "animations": {
    "intro": {
      "bones": {"logo": {
        "scale": [{"time": 0, "x": 0.2, "y": 0.2}, {"time": 0.8, "x": 1.1, "y": 1.1}, {"time": 1.2, "x": 1, "y": 1}],
        "rotate": [{"time": 0, "angle": -20}, {"time": 1.2, "angle": 0}, {"time": 2, "angle": 0}]
      }}
    }
  }
})";
} // namespace

engine::SkeletonDataPtr ShellScenes::IntroSkeleton()
{
    static const engine::SkeletonDataPtr data = engine::SkeletonData::FromJson(kIntroSkeleton, "intro");
    return data;
}

void ShellScenes::BuildIntro(engine::Scene&)
{
    Installers::ProjectInstallers::AddTo(engine::di::ProjectContext::Get());
    auto* context = engine::SceneObject::Create("SceneContext")->AddComponent<engine::di::SceneContext>();

    auto* exit = engine::SceneObject::Create("IntroSceneExit")->AddComponent<IntroSceneExit>();
    exit->_sceneLogin.buildIndex = engine::Engine::Current().GetRegistry().SceneBuildIndex(Login);

    auto* controller =
        engine::SceneObject::Create("IntroSceneController")->AddComponent<PelloMi::UI::IntroScene::IntroSceneController>();
    controller->rigboneDataAsset = IntroSkeleton();
    controller->orientation = KernUtils::Orientation::Landscape;
    controller->_sceneExit = exit;

    context->Run();
}

void ShellScenes::BuildLogin(engine::Scene&) {}

} // namespace Velmora::Startup
