/*
 * Shows the configured puzzle picture on the object's own Image at start; without an Image or a
 * picture, no sprite is set.
 */
#include "GameContents/PoradinCompany_puzzles_a89ac1c7/ImagesSetCurrent.h"

#include "engine/core/SceneObject.h"

namespace GameContents::PoradinCompany_puzzles_a89ac1c7 {

void ImagesSetCurrent::Start()
{
    image = GetSceneObject()->GetComponent<engine::Image>();
    if (auto* own = image.Get(); own && objectPuzzle.setImage) own->SetSprite(objectPuzzle.setImage);
}

} // namespace GameContents::PoradinCompany_puzzles_a89ac1c7
