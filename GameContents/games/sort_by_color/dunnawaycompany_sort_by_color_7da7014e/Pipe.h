#pragma once
#include "GameContents/kits/drag_place_kit/Slot.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace GameContents::dunnawaycompany_sort_by_color_7da7014e {

// A round's pipe: its coloured slots and the water that runs through it. A slot's index in the
// list is the animation track of its water, so waters of several slots run side by side.
class Pipe : public engine::Behaviour {
public:
    static constexpr const char* WAction = "-water-action";

    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    std::vector<engine::Ref<DragPlaceKit::Slot>> _slots;

    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual)("_slots", _slots);
    }

    const std::vector<engine::Ref<DragPlaceKit::Slot>>& Slots() const { return _slots; }
    // The water of `color` once on track `layer`.
    void PlayAnimation(int color, int layer);
    bool HasAnimation(const std::string& animationName) const;
};

} // namespace GameContents::dunnawaycompany_sort_by_color_7da7014e
