/*
 * Sets an object's scale from the screen's width-to-height ratio on its first activation.
 */
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_6991a5a3/ScaleHelper.h"

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

namespace GameContents::Fenwarlo_find_a_match_6991a5a3 {

float ScaleHelper::ScaleFor(float width, float height)
{
    // A screen without a height counts as wide.
    if (height <= 0) return 1.0f;
    // 1500 by 1000 gives exactly 1.5, which is not above the limit, so 0.9.
    return width / height > 1.5f ? 1.0f : 0.9f;
}

void ScaleHelper::OnEnable()
{
    if (_done) return;
    _done = true;
    const float scale = ScaleFor(float(engine::Screen::Width()), float(engine::Screen::Height()));
    // Replaces the scale the object had rather than multiplying it.
    GetTransform()->SetLocalScale({scale, scale, 1.0f});
}

} // namespace GameContents::Fenwarlo_find_a_match_6991a5a3
