#pragma once
#include "shell/services/performance/IGamesResolutionsConfig.h"

namespace Velmora::Performance {

// The editor-set scales: one for the app, one per game that needs its own.
class GamesResolutionScaleConfigScriptable : public IGamesResolutionsConfig {
public:
    float _defaultScale = 1.0f;
    std::vector<GameResolutionScaleData> _gameResolutions;

    float DefaultScale() const override { return _defaultScale; }
    const std::vector<GameResolutionScaleData>& GameResolutions() const override { return _gameResolutions; }

    template <class V>
    void Fields(V& v)
    {
        v("_defaultScale", _defaultScale)("_gameResolutions", _gameResolutions);
    }
};

} // namespace Velmora::Performance
