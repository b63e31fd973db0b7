#pragma once
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/GameSettings.h"

#include "GameContents/kits/drag_place_kit/DraggableItem.h"

namespace GameContents::dunnawaycompany_sort_by_size_412a11c6 {

// A picture of a size, on the kit's fixed-root card: its root keeps its cell on the panel and
// the child drags its body. It has no settings and no sound of its own; its wobble is the wide
// one, ending as the body was turned.
class DraggableItem : public DragPlaceKit::DraggableItem {
public:
    static constexpr float WrongPlaceAngle = 20.0f;

    Size _size = Size::Big;

    template <class V>
    void Fields(V& v)
    {
        DraggableBase::Fields(v);
        v("_image", _image)("_size", _size);
    }

    Size GetSize() const { return _size; }
    // Body zero-sized, item clear, `sprite` shown.
    void Init(const std::shared_ptr<engine::Sprite>& sprite);
};

} // namespace GameContents::dunnawaycompany_sort_by_size_412a11c6
