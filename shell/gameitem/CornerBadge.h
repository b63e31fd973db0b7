#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>

namespace Velmora {

// A tile's corner badge: its picture at the picture's own size, no larger than the corner the
// tile's layout gave it, so a big picture never stands out past the tile's frame.
struct CornerBadge {
    static void Show(engine::Image& badge, std::shared_ptr<engine::Sprite> sprite)
    {
        auto* rect = badge.GetRectTransform();
        const engine::Vector2 corner = rect->SizeDelta();
        badge.SetSprite(std::move(sprite));
        badge.SetNativeSize();
        const engine::Vector2 native = rect->SizeDelta();
        if (corner.x > 0 && corner.y > 0 && (native.x > corner.x || native.y > corner.y))
            rect->SetSizeDelta(native * std::min(corner.x / native.x, corner.y / native.y));
    }
};

} // namespace Velmora
