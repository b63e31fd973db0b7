/*
 * Lets callers read and change the frame rate target, the resolution and its scale without
 * depending on the class that applies them to the engine.
 */
#pragma once
#include "engine/core/Vector.h"

namespace Velmora::Performance {

// The app's target frame rate and rendering resolution.
class IPerformanceService {
public:
    virtual ~IPerformanceService() = default;
    virtual engine::Vector2Int Resolution() const = 0;
    virtual float ResolutionScale() const = 0;
    virtual int TargetFrameRate() const = 0;
    virtual void SetTargetFrameRate(int value) = 0;
    virtual void SetFakeCPULoad(bool value) = 0;
    virtual void SetResolution(engine::Vector2Int resolution) = 0;
    virtual void SetResolutionScale(float value) = 0;
};

} // namespace Velmora::Performance
