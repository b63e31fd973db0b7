#include "shell/startup/IntroSceneExit.h"

namespace Velmora::Startup {

engine::Task<std::string> IntroSceneExit::GetSceneToLoad() { return engine::FromResult(_sceneLogin.Name()); }

} // namespace Velmora::Startup
