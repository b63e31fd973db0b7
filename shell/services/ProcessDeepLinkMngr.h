#pragma once
#include <string>

namespace Velmora {

// Remembers whether the app was opened by the deep link that asks for the new games.
class ProcessDeepLinkMngr {
public:
    static ProcessDeepLinkMngr& Instance();

    // True after a link whose text after the first "?" is exactly "newgames".
    bool goToNewGames = false;

    void OnDeepLinkActivated(const std::string& url);
};

} // namespace Velmora
