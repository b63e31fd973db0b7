/*
 * Animates one stage by scale: Start grows its background from zero to full size, and Hide shrinks
 * the whole stage away over the same SHOW_DURATION.
 */
#include "GameContents/kits/dynamic_items_shelf/Number.h"

#include "engine/tween/TransformTweens.h"

namespace GameContents::DynamicItemsShelf {

void Number::Show()
{
    auto* background = scaleBG.Get();
    if (!background) return;
    background->SetLocalScale(engine::Vector3(0, 0, 0));
    engine::DOScale(background, 1.0f, SHOW_DURATION);
}

void Number::Hide() { engine::DOScale(GetTransform(), 0.0f, SHOW_DURATION); }

} // namespace GameContents::DynamicItemsShelf
