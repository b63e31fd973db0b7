/*
 * Answers the attribution token from a cache that the first call fills, here with empty text.
 */
#include "apptoolkit/mmp/AttributionTokenProvider.h"

#include "engine/core/Log.h"

namespace PelloMi::AdServices {

std::string AttributionTokenProvider::GetAttributionToken()
{
    // An empty token counts as fetched, so the warning is not repeated until Reset.
    if (!_attributionData) _attributionData = FetchAttributionData();
    return *_attributionData;
}

std::string AttributionTokenProvider::FetchAttributionData()
{
    // This build carries no iOS ad-services bridge.
    engine::Log::Warning("Attribution data fetching implemented only for iOS");
    return {};
}

} // namespace PelloMi::AdServices
