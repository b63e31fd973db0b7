/*
 * Puts the puzzle's picture on the image beside this behaviour; if either is missing, the shown
 * sprite stays.
 */
#include "GameContents/kits/puzzle_kit/dealing_panel/ImagesSetCurrent.h"

#include "engine/core/SceneObject.h"

namespace GameContents::PuzzleKit {

void ImagesSetCurrent::Start()
{
    image = GetSceneObject()->GetComponent<engine::Image>();
    if (auto* own = image.Get(); own && objectPuzzle.setImage) own->SetSprite(objectPuzzle.setImage);
}

} // namespace GameContents::PuzzleKit
