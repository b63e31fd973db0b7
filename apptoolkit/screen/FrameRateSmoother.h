#pragma once
#include <cmath>
#include <string>

namespace PelloMi {

// The frame time smoothed over a few dozen frames, shown as a whole rate.
struct FrameRateSmoother {
    float deltaTime = 0;
    void Add(float frameDelta) { deltaTime += (frameDelta - deltaTime) * 0.1f; }
    std::string Rate() const { return deltaTime > 0 ? std::to_string(int(std::ceil(1.0f / deltaTime))) : "0"; }
};

} // namespace PelloMi
