/*
 * Splits a number into digits and adds one activated copy of the template to the parent for each,
 * in reading order. Problems with the template or pictures are logged and do not stop the caller.
 */
#include "GameContents/kits/drag_place_kit/DigitRow.h"

#include "GameContents/kits/drag_place_kit/Calculations.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <string>

namespace GameContents::DragPlaceKit {

void MakeDigitRow(engine::Transform* parent, engine::Image* blueprint, const SpriteList& sprites, int number, float scale)
{
    if (!parent) return;
    const auto digits = Calculations::GetDigits(number);
    if (!blueprint && !digits.empty()) engine::Log::Error("DragPlaceKit: no digit template; " + std::to_string(number) + " shows no digits");
    for (int digit : digits) {
        if (!blueprint) break;
        auto* image = engine::Instantiate(blueprint, parent);
        if (!image) continue;
        image->GetSceneObject()->SetActive(true);
        // Digits run from 0 to 9, so only the upper bound needs a test; without a picture the copy
        // still holds its place in the row.
        if (digit < int(sprites.size())) image->SetSprite(sprites[std::size_t(digit)]);
        else engine::Log::Error("DragPlaceKit: no picture of the digit " + std::to_string(digit));
        // 7 keeps its picture's proportions, while both images of 12 have that setting off.
        image->SetPreserveAspect(digits.size() == 1);
    }
    // Reached even when no digit was made, so the parent's scale is set either way.
    parent->SetLocalScale({scale, scale, scale});
}

} // namespace GameContents::DragPlaceKit
