#pragma once
#include "shell/scenes/SceneReference.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"

#include <string>

namespace Velmora::Startup {

// Names the scene that follows the intro: always the login scene, which decides from there
// (sign-in, auto-login, onboarding).
class IntroSceneExit : public engine::Behaviour {
public:
    SceneReference _sceneLogin;

    // The login scene's name; empty when the reference names no scene of the build.
    engine::Task<std::string> GetSceneToLoad();

    const char* TypeName() const override { return "IntroSceneExit"; }
    template <class V>
    void Fields(V& v)
    {
        v("_sceneLogin", _sceneLogin);
    }
};

} // namespace Velmora::Startup
