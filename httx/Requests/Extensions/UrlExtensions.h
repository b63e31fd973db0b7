#pragma once
#include <string>

namespace Httx::Requests::Extensions {

struct UrlExtensions {
    static constexpr const char* StreamingAssetsPrefix = "assets://";

    // A URL beginning with "assets://" points into the streaming-assets folder: every
    // "assets://" in it becomes that folder's path (after "file://" on every platform but
    // Android) and the directory separator. Other URLs come back unchanged.
    static std::string NormalizeStreamingAssetsUrl(const std::string& url);
};

} // namespace Httx::Requests::Extensions
