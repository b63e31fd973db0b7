/*
 * Counts each showing of a floor tile and fades its image in and out again.
 */
#include "GameContents/kits/mazes/FloorCell.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::Mazes {

void FloorCell::Show()
{
    // Counted even when there is no image to fade.
    ++_shown;
    if (!image) return;
    // The callback holds its own reference and tests it, as the image may be gone once the first
    // fade ends.
    engine::Ref<engine::Image> lit = image;
    engine::DOFade(image.Get(), 0.65f, 0.5f).OnComplete([lit] {
        if (lit) engine::DOFade(lit.Get(), 0.0f, 0.5f);
    });
}

} // namespace GameContents::Mazes
