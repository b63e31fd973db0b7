#pragma once
#include "GameContents/kits/tap_kit/Hint.h"

#include <memory>

namespace GameContents::Tracing {

class Step;

// The demonstrating hand of the stroke games: it taps at a step's start, follows the step and
// releases; it fades out over 0.2 s, and its Stop also kills the running sequence.
class Hint : public TapKit::Hint {
public:
    static constexpr float kWait = 0.8f;
    static constexpr float kSpeed = 500.0f;
    static constexpr int kLegs = 60;

    explicit Hint(engine::SkeletonGraphic* cursor);

    using TapKit::Hint::Show;
    void Show(const std::shared_ptr<Step>& step);
    void Move(const std::shared_ptr<Step>& step);
};

} // namespace GameContents::Tracing
