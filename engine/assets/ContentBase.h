#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class ResourceLocator;

// Where the files a content catalog names may lie: under the declared content base (the
// content server's address: http, https or file) or in one of the app's own packed folders
// (the streaming-assets folder and any added here). With no base declared any server may be
// named, but files on this machine still only in the packed folders. A catalog that names a
// loose file or a bundle anywhere else — another host, a path that climbs out with "..", a
// system file — does not load. Process-wide.
class ContentBase {
public:
    // "" takes the declaration back. A trailing slash is dropped.
    static void Set(std::string url);
    static std::string Get();
    static void AddPackedFolder(std::filesystem::path folder);
    static void ClearPackedFolders();

    // Whether a location id (placeholders filled) lies inside; false with `why` when not. With
    // no base declared everything is allowed here (a catalog's own address, say).
    static bool Allows(const std::string& id, std::string* why = nullptr);
    // Every bundle and loose file the catalog names; false with `why` at the first outside.
    static bool CheckCatalog(const ResourceLocator& catalog, std::string* why);

private:
    static bool Allows(const std::string& id, const std::string& base, std::string* why);
    static std::vector<std::filesystem::path> PackedFolders();
};

} // namespace engine
