#pragma once
#include <memory>

namespace engine {
class AssetBundle;
}

namespace Httx::Utils {

struct AssetBundleExtensions {
    // Unloads a bundle that is still loaded; false for none or one already unloaded.
    static bool UnloadUnsafe(const std::shared_ptr<engine::AssetBundle>& bundle, bool unloadAllLoadedObjects);
};

} // namespace Httx::Utils
