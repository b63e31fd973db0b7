#pragma once
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/GameSettings.h"

#include "GameContents/kits/drag_place_kit/Slot.h"

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace GameContents::dunnawaycompany_sort_by_size_412a11c6 {

// A box that takes the pictures of its size. Its body grows in and shrinks away with the
// round; a placed picture arrives above it, sinks into it, and the lid fades in and closes.
class Box : public DragPlaceKit::Slot {
public:
    static constexpr float AppearDuration = 0.5f;
    static constexpr float CapDuration = 0.75f;

    Size _size = Size::Big;
    engine::Ref<engine::Transform> _itemParent, _from, _to;
    engine::Ref<engine::CanvasGroup> _cap;
    engine::Ref<engine::Transform> _capClosed, _content;

    template <class V>
    void Fields(V& v)
    {
        Slot::Fields(v);
        v("_size", _size)("_itemParent", _itemParent)("_from", _from)("_to", _to)("_cap", _cap)(
            "_capClosed", _capClosed)("_content", _content);
    }

    Size GetSize() const { return _size; }
    engine::Transform* ItemParent() const { return _itemParent.Get(); }
    engine::Transform* From() const { return _from.Get(); }
    engine::Transform* To() const { return _to.Get(); }

    void Init(const GameSettings* settings);
    // The body grows in with the appearing sound, or shrinks away.
    void Show();
    void Hide();
    // The lid fades in while it moves to its closed place and turns upright; again on a closed
    // lid it changes nothing to see.
    void CloseCap();

protected:
    void Awake() override;

private:
    const GameSettings* _settings = nullptr;
};

} // namespace GameContents::dunnawaycompany_sort_by_size_412a11c6
