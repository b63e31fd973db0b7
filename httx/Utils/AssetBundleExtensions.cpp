/*
 * Unloads a bundle only after checking that it exists and is loaded, and reports whether it did
 * so.
 */
#include "httx/Utils/AssetBundleExtensions.h"

#include "engine/net/AssetBundle.h"

namespace Httx::Utils {

bool AssetBundleExtensions::UnloadUnsafe(const std::shared_ptr<engine::AssetBundle>& bundle, bool unloadAllLoadedObjects)
{
    if (!bundle || !bundle->IsLoaded()) return false;
    bundle->Unload(unloadAllLoadedObjects);
    return true;
}

} // namespace Httx::Utils
