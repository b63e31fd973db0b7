/*
 * Gives read access to a default rendering scale and to a list of per-game scales, wherever they
 * are stored.
 */
#pragma once
#include "shell/services/performance/GameResolutionScaleData.h"

#include <vector>

namespace Velmora::Performance {

class IGamesResolutionsConfig {
public:
    virtual ~IGamesResolutionsConfig() = default;
    virtual float DefaultScale() const = 0;
    virtual const std::vector<GameResolutionScaleData>& GameResolutions() const = 0;
};

} // namespace Velmora::Performance
