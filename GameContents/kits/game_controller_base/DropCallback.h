#pragma once
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace GameContents::GameControllerKit {

// What runs when a drop's animation ends: steps joined in order, run in that order.
struct DropCallback {
    std::vector<std::function<void()>> steps;
    void Join(std::function<void()> step) { steps.push_back(std::move(step)); }
    void operator()() const
    {
        for (const auto& step : steps)
            if (step) step();
    }
};

enum class MoveResult { Correct, Wrong, Miss };

// An angle in degrees taken into [0, 360).
inline float Wrap360(float degrees)
{
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

} // namespace GameContents::GameControllerKit
