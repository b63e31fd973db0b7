#pragma once
#include "httx/Utils/Bytes.h"

#include <string_view>

namespace Httx::Requests::Extensions {

// Options: pairs that travel with the headers under names beginning with "X-Httx-". They are
// read back by name when a chain is resolved and never sent.
struct InternalHeaders {
    static constexpr const char* Prefix = "X-Httx-";
    static constexpr const char* CompletedResult = "X-Httx-Completed-Result";
    static constexpr const char* MemoryCacheEnabled = "X-Httx-MemoryCache-Enabled";
    static constexpr const char* DiskCacheEnabled = "X-Httx-DiskCache-Enabled";
    static constexpr const char* NativeCacheEnabled = "X-Httx-NativeCache-Enabled";
    static constexpr const char* CacheItemMaxAge = "X-Httx-CacheItem-MaxAge";
    static constexpr const char* ProgressObject = "X-Httx-Progress-Object";
    static constexpr const char* TextureReadable = "X-Httx-Texture-NonReadable";
    static constexpr const char* FilePath = "X-Httx-File-Path";
    static constexpr const char* FileAppend = "X-Httx-File-Append";
    static constexpr const char* FileRemoveOnAbort = "X-Httx-File-RemoveOnAbort";
    static constexpr const char* ResponseCodeOnly = "X-Httx-ResponseCodeOnly";
    static constexpr const char* AssetBundleCrc = "X-Httx-AssetBundle-Crc";
    static constexpr const char* AssetBundleHash = "X-Httx-AssetBundle-Hash";
    // Spelled so; its reader uses the same name.
    static constexpr const char* AssetBundleVersion = "X-Httx-AssetBundle-Verison";
    static constexpr const char* AssetBundleLoadManifest = "X-Httx-AssetBundle-LoadManifest";
    static constexpr const char* ResourcePath = "X-Httx-Resource-Path";
    static constexpr const char* CancelToken = "X-Httx-CancelToken";
    static constexpr const char* ConditionObject = "X-Httx-Condition-Object";
    static constexpr const char* HookObject = "X-Httx-Hook-Object";

    static bool IsInternalHeader(const Header& pair)
    {
        return !pair.first.empty() && std::string_view(pair.first).starts_with(Prefix);
    }
};

} // namespace Httx::Requests::Extensions
