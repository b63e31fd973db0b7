#pragma once
#include <functional>

namespace engine {

// Releases what nothing references any more. Asset libraries register how they release
// theirs; the call runs each of them.
class Resources {
public:
    static void UnloadUnusedAssets();
    static int AddUnloader(std::function<void()> unloader);
    static void RemoveUnloader(int id);
    // How many times UnloadUnusedAssets ran (tests read it).
    static int UnloadCount();
};

} // namespace engine
