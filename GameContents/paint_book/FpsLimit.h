#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace GameContents::PaintBook {

// Lifts the frame rate (no vertical sync, 120 a second) and shows a smoothed frame counter in its
// child "FPS".
class FpsLimit : public engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 120;
    static constexpr float kSmoothing = 0.1f;

    engine::Ref<engine::Text> _fps;
    float _deltaTime = 0;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace GameContents::PaintBook
