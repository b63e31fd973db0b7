#pragma once
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace GameContents::PuzzleKit {

// A canvas group's fade in to full and out to nothing, each over ALPHA_DURATION: the recipes the
// mix, rotate and catch puzzles share (their own tween recipes add the rest).
struct CanvasFades {
    static constexpr float ALPHA_APPEAR = 1;
    static constexpr float ALPHA_DISAPPEAR = 0;
    static constexpr float ALPHA_DURATION = 1.0f;

    static engine::Tween AlphaAppear(engine::CanvasGroup* canvasGroup);
    static engine::Tween AlphaDisappear(engine::CanvasGroup* canvasGroup);
};

} // namespace GameContents::PuzzleKit
