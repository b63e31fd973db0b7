#pragma once
#include <map>
#include <memory>
#include <string>

namespace Httx {
class Context;
}

namespace Httx::Sources {

// Which loaded bundle came from which URL, so a bundle can be unloaded before its URL is
// downloaded again. One per process, used from the frame thread.
class AssetBundlePool {
public:
    static AssetBundlePool& Instance();

    void Retain(const std::string& url, const std::string& bundleName, const Context* ctx);
    void Release(const std::string& url, bool unloadAllLoadedObjects, const Context* ctx);

    // The bundle name recorded for a URL (empty when none).
    std::string NameOf(const std::string& url) const;

private:
    std::map<std::string, std::string> _refs;
};

} // namespace Httx::Sources
