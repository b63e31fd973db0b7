/*
 * Pairs a game id with its rendering scale and names both fields to whatever visitor is passed in.
 */
#pragma once
#include <string>

namespace Velmora::Performance {

// One game's rendering scale.
struct GameResolutionScaleData {
    std::string GameID;
    float ResolutionScale = 1.0f;

    template <class V>
    void Fields(V& v)
    {
        v("GameID", GameID)("ResolutionScale", ResolutionScale);
    }
};

} // namespace Velmora::Performance
