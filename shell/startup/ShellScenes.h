#pragma once
#include "engine/anim/SkeletonData.h"

namespace engine {
class Registry;
class Scene;
} // namespace engine

namespace Velmora::Startup {

// The app's own scenes, built the way the editor lays them out.
struct ShellScenes {
    static constexpr const char* Intro = "Intro";
    // A placeholder until the login flow builds its scene.
    static constexpr const char* Login = "Login";

    // The intro: the scene context (on the app-wide container), the exit that names the login
    // scene and the start-up controller with the built-in intro animation.
    static void BuildIntro(engine::Scene& scene);
    static void BuildLogin(engine::Scene& scene);

    // The built-in intro: a skeleton with a two-second animation "intro".
    static engine::SkeletonDataPtr IntroSkeleton();
};

} // namespace Velmora::Startup
