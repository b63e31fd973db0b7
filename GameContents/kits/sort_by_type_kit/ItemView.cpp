/*
 * Shows a sprite at its native size and reports the picture's layout rectangle.
 */
#include "GameContents/kits/sort_by_type_kit/ItemView.h"

#include "engine/ui/RectTransform.h"

namespace GameContents::SortByTypeKit {

void ItemView::Construct(std::shared_ptr<engine::Sprite> sprite)
{
    auto* picture = image.Get();
    if (!picture) return;
    picture->SetSprite(std::move(sprite));
    picture->SetNativeSize();
}

engine::Rect ItemView::Rect() const
{
    auto* picture = image.Get();
    // The cast yields null for a picture whose transform is not a layout node, which then gives an
    // empty rectangle.
    auto* rect = picture ? dynamic_cast<engine::RectTransform*>(picture->GetTransform()) : nullptr;
    return rect ? rect->GetRect() : engine::Rect{};
}

} // namespace GameContents::SortByTypeKit
