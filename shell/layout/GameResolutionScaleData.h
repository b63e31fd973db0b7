#pragma once
#include "apptoolkit/screen/ResolutionDataService.h"

#include <algorithm>

namespace Velmora::ResolutionData {

// How an interface canvas balances the screen's width against its height: 0 matches the
// width, 1 the height.
struct GameResolutionScaleData : PelloMi::IResolutionData<GameResolutionScaleData> {
    float WidthHeightMatch = 0;

    GameResolutionScaleData() = default;
    explicit GameResolutionScaleData(float widthHeightMatch) : WidthHeightMatch(widthHeightMatch) {}

    GameResolutionScaleData Lerp(const GameResolutionScaleData& target, float t) const override
    {
        t = std::clamp(t, 0.0f, 1.0f);
        return GameResolutionScaleData(WidthHeightMatch + t * (target.WidthHeightMatch - WidthHeightMatch));
    }

    template <class V>
    void Fields(V& v)
    {
        v("WidthHeightMatch", WidthHeightMatch);
    }
};

} // namespace Velmora::ResolutionData
