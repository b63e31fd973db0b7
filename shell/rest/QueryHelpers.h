#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Rest {

struct QueryHelpers {
    // The value escaped for a URL by the engine's URL escaping.
    static std::string EscapeURL(const std::string& queryParam);
    // `uri` with "key=value" pairs (values escaped) joined by "&", after "?" or, when `uri`
    // has a query already, after "&"; no pairs: `uri` unchanged.
    static std::string BuildUrl(const std::string& uri, const std::vector<std::pair<std::string, std::string>>& queryParams);
};

} // namespace Velmora::Rest
