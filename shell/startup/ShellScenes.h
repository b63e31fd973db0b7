#pragma once
#include "shell/scenes/PackedArt.h"
#include "shell/scenes/ShellSceneNames.h"

#include "engine/anim/SkeletonData.h"

#include <memory>

namespace PelloMi::UpdateApp::Data {
class UpdateAppData;
}

namespace engine {
class Registry;
class Scene;
} // namespace engine

namespace Velmora::Startup {

// The app's own scenes, built the way the editor lays them out; their names come with
// ShellSceneNames.
struct ShellScenes : ShellSceneNames {
    // Packed art: the intro's skeleton, pictures and "bg" sound, the login background.
    static constexpr const char* IntroFolder = "intro";
    static constexpr const char* LoginBackground = "login/background";

    // The intro: the main camera, the scene context (on the app-wide container), the exit
    // that names the login scene and the start-up controller with the packed intro animation.
    static void BuildIntro(engine::Scene& scene);
    // The update check's settings: the version service of the launch's services host, the
    // store pages of this app and the prompt's blueprint.
    static std::shared_ptr<PelloMi::UpdateApp::Data::UpdateAppData> UpdateAppSettings();
    // The login scene: its camera and background, then the login flow's objects.
    static void BuildLogin(engine::Scene& scene);

    // The packed intro: a skeleton with an animation "intro" and the pictures of its logo.
    static PackedArt::Skeleton IntroArt();
    static engine::SkeletonDataPtr IntroSkeleton();
};

} // namespace Velmora::Startup
