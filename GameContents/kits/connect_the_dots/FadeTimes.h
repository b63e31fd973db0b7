#pragma once

namespace GameContents::ConnectTheDots {

// The times a dot or line fades in, in seconds: the picture that owns it hands them over from
// its game's settings before it fades anything.
struct FadeTimes {
    float lineFadeMax = 0;
    float commonFadeMin = 0;
    float coloredFadeMax = 0;
};

} // namespace GameContents::ConnectTheDots
