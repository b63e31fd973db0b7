/*
 * Builds one-second opacity tweens for a canvas group; the two recipes differ only in their
 * target, 1 or 0, and return the tween handle.
 */
#include "GameContents/kits/puzzle_kit/CanvasFades.h"

#include "engine/tween/TargetTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace GameContents::PuzzleKit {

engine::Tween CanvasFades::AlphaAppear(engine::CanvasGroup* canvasGroup)
{
    return engine::DOFade(canvasGroup, ALPHA_APPEAR, ALPHA_DURATION);
}

engine::Tween CanvasFades::AlphaDisappear(engine::CanvasGroup* canvasGroup)
{
    return engine::DOFade(canvasGroup, ALPHA_DISAPPEAR, ALPHA_DURATION);
}

} // namespace GameContents::PuzzleKit
