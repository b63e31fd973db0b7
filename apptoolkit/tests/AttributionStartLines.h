#pragma once
// What one start of the ad-attribution token service writes off iOS, in order: the service made,
// its token read, the post asked for and declined on this platform.
#include <string>
#include <vector>

namespace MMP::Analytics::Tests {

inline const std::vector<std::string>& AttributionStartLinesOffIOS()
{
    static const std::vector<std::string> lines{"[AdAttributionTokenService] [MMP] SERVICE",
                                                "[AdAttributionTokenService] [MMP] token initialized: ",
                                                "[MMP] handle PostAdAttribution request",
                                                "[MMP] attribution only for iOS platform",
                                                "[AttributionTokenService] [MMP] token send FAILED"};
    return lines;
}

} // namespace MMP::Analytics::Tests
