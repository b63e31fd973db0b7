#pragma once
#include <optional>
#include <string>

namespace PelloMi::AdServices {

// The platform's ad-attribution token, fetched once per run. Only iOS has one; elsewhere the
// token is empty text.
class AttributionTokenProvider {
public:
    static std::string GetAttributionToken();
    // Forgets the cached token (a new run).
    static void Reset() { _attributionData.reset(); }

private:
    static std::string FetchAttributionData();
    static inline std::optional<std::string> _attributionData;
};

} // namespace PelloMi::AdServices
