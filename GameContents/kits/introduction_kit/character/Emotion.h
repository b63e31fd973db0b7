#pragma once
#include <cstdint>

namespace GameContents::IntroductionKit {

// The presenter's faces; the values are those the scene data stores.
enum class Emotion : std::int32_t {
    Emphasis = 0,
    Greetings = 1,
    HolUp = 2,
    Hearts = 3,
    Idle = 4,
    Like = 5,
    Question = 6,
    Stars = 7,
    BigJoy = 8,
};

} // namespace GameContents::IntroductionKit
