#pragma once
#include "GameContents/kits/drag_place_kit/DraggableItem.h"

#include "engine/anim/SkeletonGraphic.h"

#include <string>

namespace GameContents::dunnawaycompany_sort_by_color_dea0b111 {

// The car of round 0: dragged like any panel item, then kept on the road across the rounds,
// playing its colour's animations and losing and getting back its wheel.
class DraggableCar : public DragPlaceKit::DraggableItem {
public:
    static constexpr const char* Go = "-car-go";
    static constexpr const char* NoFuel = "-car-no-fuel-stop";
    static constexpr const char* NoFuelIdle = "-car-no-fuel-idle";
    static constexpr const char* Broke = "-car-broke";
    static constexpr const char* BrokeIdle = "-car-broke-idle";
    static constexpr const char* Fixed = "-car-fixed";

    std::string _wheelSlotName = "bone6";
    std::string _wheelAttachName = "wheel-blue-front";
    engine::Ref<engine::SkeletonGraphic> _rigVisual;

    template <class V>
    void Fields(V& v)
    {
        DraggableItem::Fields(v);
        v("_wheelSlotName", _wheelSlotName)("_wheelAttachName", _wheelAttachName)("_rigVisual", _rigVisual);
    }

    // The colour's name followed by `animName` on track 0.
    void PlayAnimation(const std::string& animName, bool loop);
    // Shows `attachConf` in the slot, or empties the slot when it is empty.
    void SetAttachment(const std::string& slotName, const std::string& attachConf);
    void ShowWheel() { SetAttachment(_wheelSlotName, _wheelAttachName); }
    void HideWheel() { SetAttachment(_wheelSlotName, ""); }
};

} // namespace GameContents::dunnawaycompany_sort_by_color_dea0b111
