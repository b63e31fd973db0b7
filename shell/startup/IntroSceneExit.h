#pragma once
#include "shell/scenes/SceneReference.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/di/IInjectable.h"

#include <memory>
#include <string>

namespace Velmora {
class IThemesService;
}

namespace Velmora::Startup {

// Names the scene that follows the intro: the login scene, which decides from there
// (sign-in, auto-login, onboarding), unless a start scene was asked for at launch
// (StartScene), which it then names instead, logging "Start scene: <name>".
class IntroSceneExit : public engine::Behaviour, public engine::di::IInjectable {
public:
    SceneReference _sceneLogin;
    // Resolves a start scene given as an app scene id; may be absent.
    std::shared_ptr<IThemesService> _themesService;

    void Inject(engine::di::Container& container) override;

    // The scene's name; empty when the reference names no scene of the build.
    engine::Task<std::string> GetSceneToLoad();

    const char* TypeName() const override { return "IntroSceneExit"; }
    template <class V>
    void Fields(V& v)
    {
        v("_sceneLogin", _sceneLogin);
    }
};

} // namespace Velmora::Startup
