#pragma once
#include <string>

namespace KernUtils {

// The product's bundle, set in the editor; packed under the resource name "BundlesController".
struct BundlesController {
    static constexpr const char* ResourceName = "BundlesController";

    bool scenesAsSeperateBundles = true; // read by nothing
    std::string productName;

    template <class V>
    void Fields(V& v)
    {
        v("scenesAsSeperateBundles", scenesAsSeperateBundles)("productName", productName);
    }
};

} // namespace KernUtils
