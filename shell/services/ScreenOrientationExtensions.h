#pragma once

namespace Velmora {

class IScreenOrientation;

class ScreenOrientationExtensions {
public:
    // Portrait sides are portrait; with auto-rotation, portrait when neither landscape side is allowed.
    static bool IsPortrait(const IScreenOrientation& orientation);
};

} // namespace Velmora
