/*
 * Expands the streaming-assets prefix into a real location, leaving other URLs alone.
 */
#include "httx/Requests/Extensions/UrlExtensions.h"

#include "engine/core/Application.h"

namespace Httx::Requests::Extensions {

std::string UrlExtensions::NormalizeStreamingAssetsUrl(const std::string& url)
{
    const std::string prefix = StreamingAssetsPrefix;
    if (url.empty() || !url.starts_with(prefix)) return url;
    bool android = engine::Application::Platform() == engine::RuntimePlatform::Android;
    std::string folder = engine::Application::StreamingAssetsPath().string();
    std::string replacement = (android ? "" : "file://") + folder + "/";
    std::string out;
    size_t from = 0;
    for (size_t at = url.find(prefix); at != std::string::npos; at = url.find(prefix, from)) {
        out.append(url, from, at - from);
        out += replacement;
        // Searching resumes behind the prefix in the source text, so inserted folder text is never
        // expanded again.
        from = at + prefix.size();
    }
    out.append(url, from, std::string::npos);
    return out;
}

} // namespace Httx::Requests::Extensions
