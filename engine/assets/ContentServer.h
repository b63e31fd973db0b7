#pragma once
#include <string>

namespace engine {

// Where content comes from when the app is not told otherwise: the packed content folder
// beside the executable's folder (build/content-server for build/bin/velmora), as a file URL
// without a trailing slash.
class ContentServer {
public:
    static std::string DefaultUrl();
    static void SetDefaultUrl(std::string url);
};

} // namespace engine
