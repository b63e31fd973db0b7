#pragma once
#include "GameContents/kits/drag_place_kit/RoundGameBase.h"

#include <memory>
#include <vector>

namespace GameContents::DragPlaceKit {

// The colour-sorting games' controller: its settings of `SettingsT`, the round's slots, the hand
// from a card to the first slot of its colour and the drop test on those slots.
template <class SettingsT>
class ColourRoundGame : public RoundGameBase {
public:
    std::shared_ptr<SettingsT> _settings;
    std::vector<engine::Ref<Slot>> _slots;

    void ShowHint() override { ShowColourHint(_slots); }
    const std::vector<engine::Ref<Slot>>& Slots() const { return _slots; }
    // The first slot of the round whose rectangle holds the item's centre, or none.
    Slot* IsOverlapped(const DraggableBase* item) const { return FirstOverlapped(item, _slots); }

protected:
    const GameSettingsBase* BaseSettings() const override { return _settings.get(); }
};

} // namespace GameContents::DragPlaceKit
