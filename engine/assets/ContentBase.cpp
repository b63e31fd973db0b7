#include "engine/assets/ContentBase.h"

#include "engine/assets/ResourceLocator.h"
#include "engine/core/Application.h"
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {

namespace {

namespace fs = std::filesystem;

struct ContentBaseSettings {
    std::mutex mutex;
    std::string base;
    std::vector<fs::path> folders;
};

ContentBaseSettings& ContentBaseGlobal()
{
    static ContentBaseSettings s;
    return s;
}

std::string ContentBaseLower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

struct ContentBaseUrl {
    std::string scheme;    // lower case
    std::string authority; // lower case, "" for file URLs
    std::string path;      // percent-decoded
};

// scheme://authority/path; false for anything else (a plain path included).
bool ContentBaseSplit(const std::string& url, ContentBaseUrl& out)
{
    auto sep = url.find("://");
    if (sep == std::string::npos || sep == 0) return false;
    out.scheme = ContentBaseLower(url.substr(0, sep));
    size_t start = sep + 3;
    size_t end = url.find_first_of("/?#", start);
    out.authority = ContentBaseLower(url.substr(start, end == std::string::npos ? std::string::npos : end - start));
    std::string rest = end == std::string::npos ? std::string() : url.substr(end);
    rest = rest.substr(0, rest.find_first_of("?#"));
    out.path = WebRequest::UnEscapeURL(rest);
    return true;
}

// A path with no "." or ".." step, no backslash and no NUL: what it names is what it says.
bool ContentBasePlainPath(const std::string& path)
{
    if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) return false;
    size_t i = 0;
    while (i <= path.size()) {
        size_t slash = path.find('/', i);
        if (slash == std::string::npos) slash = path.size();
        auto step = std::string_view(path).substr(i, slash - i);
        if (step == "." || step == "..") return false;
        i = slash + 1;
    }
    return true;
}

bool ContentBaseUnderFolder(const fs::path& file, const fs::path& folder)
{
    if (folder.empty()) return false;
    std::error_code ec;
    auto f = fs::absolute(file, ec).lexically_normal();
    auto d = fs::absolute(folder, ec).lexically_normal();
    auto rel = f.lexically_relative(d);
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

bool ContentBaseUnderPath(const std::string& path, const std::string& basePath)
{
    std::string base = basePath;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return path.size() > base.size() + 1 && path.compare(0, base.size(), base) == 0 && path[base.size()] == '/';
}

bool ContentBaseUnfilled(const std::string& id)
{
    auto open = id.find('{');
    return open != std::string::npos && id.find('}', open) != std::string::npos;
}

} // namespace

void ContentBase::Set(std::string url)
{
    while (!url.empty() && url.back() == '/') url.pop_back();
    auto& s = ContentBaseGlobal();
    std::lock_guard lock(s.mutex);
    s.base = std::move(url);
}

std::string ContentBase::Get()
{
    auto& s = ContentBaseGlobal();
    std::lock_guard lock(s.mutex);
    return s.base;
}

void ContentBase::AddPackedFolder(fs::path folder)
{
    auto& s = ContentBaseGlobal();
    std::lock_guard lock(s.mutex);
    s.folders.push_back(std::move(folder));
}

void ContentBase::ClearPackedFolders()
{
    auto& s = ContentBaseGlobal();
    std::lock_guard lock(s.mutex);
    s.folders.clear();
}

std::vector<fs::path> ContentBase::PackedFolders()
{
    std::vector<fs::path> folders;
    {
        auto& s = ContentBaseGlobal();
        std::lock_guard lock(s.mutex);
        folders = s.folders;
    }
    folders.push_back(Application::StreamingAssetsPath());
    return folders;
}

bool ContentBase::Allows(const std::string& id, std::string* why)
{
    const std::string base = Get();
    return base.empty() || Allows(id, base, why);
}

bool ContentBase::Allows(const std::string& id, const std::string& base, std::string* why)
{
    auto refuse = [&](const std::string& reason) {
        if (why) *why = "\"" + id + "\" " + reason;
        return false;
    };
    ContentBaseUrl target;
    const bool isUrl = ContentBaseSplit(id, target);
    if (isUrl && target.scheme != "file") {
        if (base.empty()) return true; // no server declared: any server
        ContentBaseUrl root;
        if (!ContentBaseSplit(base, root) || root.scheme != target.scheme || root.authority != target.authority)
            return refuse("is not on the content server " + base);
        if (!ContentBasePlainPath(target.path) || !ContentBaseUnderPath(target.path, root.path))
            return refuse("lies outside the content base " + base);
        return true;
    }
    // A file on this machine: a file URL or a plain path.
    std::string path = isUrl ? target.path : id;
    if (path.empty() || !ContentBasePlainPath(path)) return refuse("is not a plain path");
    ContentBaseUrl root;
    if (!base.empty() && ContentBaseSplit(base, root) && root.scheme == "file" && ContentBaseUnderFolder(path, root.path))
        return true;
    for (const auto& folder : PackedFolders())
        if (ContentBaseUnderFolder(path, folder)) return true;
    if (base.empty()) return refuse("lies outside the app's packed folders");
    return refuse("lies outside the content base " + base + " and the app's packed folders");
}

bool ContentBase::CheckCatalog(const ResourceLocator& catalog, std::string* why)
{
    // Without a declared base the files a catalog names are still held to the packed folders:
    // a catalog must never make the app read whatever file it names on this machine.
    const std::string base = Get();
    for (const auto& [key, locations] : catalog.Locations()) {
        for (const auto& location : locations) {
            if (!location) continue;
            // Assets inside a bundle are named by their place in it, not on any disk or server.
            bool inBundle = std::any_of(location->Dependencies.begin(), location->Dependencies.end(),
                                        [](const auto& d) { return d && d->IsBundle(); });
            if (inBundle && !location->IsBundle()) continue;
            // A bundle id still holding a "{placeholder}" is never fetched (its load fails).
            if (location->IsBundle() && ContentBaseUnfilled(location->InternalId)) continue;
            if (!Allows(location->InternalId, base, why)) return false;
        }
    }
    return true;
}

} // namespace engine
