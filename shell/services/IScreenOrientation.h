#pragma once
#include "engine/core/Event.h"
#include "engine/input/Screen.h"

namespace Velmora {

// The one place that switches the screen between landscape and portrait.
class IScreenOrientation {
public:
    virtual ~IScreenOrientation() = default;
    // Raised a few frames after a change began, when layouts can be rebuilt.
    virtual engine::EventAccessor<engine::ScreenOrientation> OnScreenOrientationChanged() = 0;
    // Raised about a second later, when the rotation has settled.
    virtual engine::EventAccessor<engine::ScreenOrientation> OnScreenOrientationLateChanged() = 0;
    virtual bool IsChangingOrientation() const = 0;
    // The engine's orientation, read live.
    virtual engine::ScreenOrientation Orientation() const = 0;
    // Both start a change and return at once.
    virtual void SetLandscapeOrientation() = 0;
    virtual void SetPortraitOrientation() = 0;
};

} // namespace Velmora
