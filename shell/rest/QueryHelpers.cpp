/*
 * Appends query parameters to a URL as plain text.
 */
#include "shell/rest/QueryHelpers.h"

#include "engine/net/WebRequest.h"

namespace Velmora::Rest {

std::string QueryHelpers::EscapeURL(const std::string& queryParam) { return engine::WebRequest::EscapeURL(queryParam); }

std::string QueryHelpers::BuildUrl(const std::string& uri, const std::vector<std::pair<std::string, std::string>>& queryParams)
{
    if (queryParams.empty()) return uri;
    std::string joined;
    for (const auto& [key, value] : queryParams) {
        if (!joined.empty()) joined += "&";
        // Keys go in as given, so a caller passes keys that need no escaping.
        joined += key + "=" + EscapeURL(value);
    }
    // With {b, 2}, "u" gives "u?b=2" and "u?a=1" gives "u?a=1&b=2".
    return uri + (uri.find('?') != std::string::npos ? "&" : "?") + joined;
}

} // namespace Velmora::Rest
