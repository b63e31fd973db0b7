/*
 * Puts an item's picture and plate on the presentation card, both looked up by the same id, and
 * slides the card.
 */
#include "GameContents/kits/presented_lesson_kit/ItemCard.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <string>

namespace GameContents::PresentedLessonKit {

void ItemCardElmnt::Show(engine::Image* image, const std::vector<SpritePtr>& sprites, int id, const char* list) const
{
    if (!image) return;
    if (id < 0 || id >= int(sprites.size())) {
        engine::Log::Error(GetSceneObject()->Name() + ": no " + list + " picture " + std::to_string(id) +
                           "; the card keeps its last one");
        return;
    }
    image->SetSprite(sprites[size_t(id)]);
    // Follows SetSprite because the native size is that of the sprite now set.
    image->SetNativeSize();
}

void ItemCardElmnt::Init(int id)
{
    // Each list is checked apart: with 5 pictures and 4 plates, id 4 changes the picture and keeps
    // the plate.
    Show(pic.Get(), imgs, id, "item");
    Show(graph.Get(), tablet, id, "plate");
}

void ItemCardElmnt::Move(engine::Vector3 pos) { engine::DOMove(GetTransform(), pos, 1.0f); }

} // namespace GameContents::PresentedLessonKit
