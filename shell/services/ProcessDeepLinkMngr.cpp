/*
 * Turns an activated link into the goToNewGames flag on the instance held by the engine's service
 * registry.
 */
#include "shell/services/ProcessDeepLinkMngr.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Velmora {

ProcessDeepLinkMngr& ProcessDeepLinkMngr::Instance() { return engine::Engine::Current().Service<ProcessDeepLinkMngr>(); }

void ProcessDeepLinkMngr::OnDeepLinkActivated(const std::string& url)
{
    engine::Log::Info("!!!url: " + url);
    const auto query = url.find('?');
    // Each link overwrites the flag: "?newgames" sets it, while "?newgames&x=1" or no query clears
    // it.
    goToNewGames = query != std::string::npos && url.substr(query + 1) == "newgames";
    if (goToNewGames) engine::Log::Info("!!!newgames: true");
}

} // namespace Velmora
