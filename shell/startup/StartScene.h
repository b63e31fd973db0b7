#pragma once
#include <string>

namespace Velmora {
class IThemesService;
}

namespace Velmora::Startup {

// The scene the intro leaves for in place of the login scene, when one was asked for at
// launch (the command line's --scene): a registered scene, or an app scene id (SceneId) whose
// scene the theme names. Held by the current engine.
class StartScene {
public:
    static void Request(std::string name);
    // Empty when none was asked for.
    static const std::string& Requested();
    // Whether `name` is a registered scene or a SceneId.
    static bool IsKnown(const std::string& name);
    // The registered scene to open for `name`: itself when registered, else the scene that
    // `themes` names for that id; empty when there is none (no theme, or an id it does not name).
    static std::string Resolve(const std::string& name, const IThemesService* themes);
};

} // namespace Velmora::Startup
