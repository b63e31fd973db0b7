#pragma once
#include "GameContents/kits/drag_place_kit/CommonSettings.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class Transform;
}

namespace GameContents::DragPlaceKit {

// Draws `number` as a row of digit images copied from `blueprint` under `parent`, most
// significant first, each with its digit's picture from `sprites`; a single digit keeps its
// picture's aspect. The parent takes the uniform scale `scale`.
void MakeDigitRow(engine::Transform* parent, engine::Image* blueprint, const SpriteList& sprites, int number,
                  float scale);

} // namespace GameContents::DragPlaceKit
