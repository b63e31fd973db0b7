#pragma once
#include "GameContents/kits/drag_place_kit/DraggableItem.h"
#include "GameContents/kits/drag_place_kit/GameSettings.h"
#include "GameContents/kits/drag_place_kit/NumberRound.h"
#include "GameContents/kits/drag_place_kit/RoundGameBase.h"
#include "GameContents/kits/drag_place_kit/Slot.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <memory>
#include <vector>

namespace GameContents::dunnawaycompany_sequencing_f9727a5a {

using DragPlaceKit::DraggableItem;
using DragPlaceKit::Slot;
using GameSettings = DragPlaceKit::GameSettings<DragPlaceKit::Round, DraggableItem>;

// Runs the rounds: fills the slots and the card panel, slides them in, speaks the task, judges
// each drop, reads the numbers back in slot order with a compliment, slides out; after the last
// round the closing voice and the finish.
class GameController : public DragPlaceKit::RoundGameBase {
public:
    static constexpr float ItemScaleDuration = 0.2f;

    engine::Ref<engine::Button> _testButton;
    std::shared_ptr<GameSettings> _settings;
    std::vector<engine::Ref<Slot>> _slots;

    template <class V>
    void Fields(V& v)
    {
        RoundGameBase::Fields(v);
        v("_testButton", _testButton)("_settings", _settings)("_slots", _slots);
    }

    void ShowHint() override;
    void ClearScene();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const DragPlaceKit::GameSettingsBase* BaseSettings() const override { return _settings.get(); }
    engine::Routine OnEndTouchAsync(engine::Ref<DraggableItem> item) override;
    void WhatNext() override;

private:
    engine::Routine ShowScene();
    engine::Routine PopulateScene();
    bool IsOverlapped(DraggableItem* item, Slot*& slot) const;
    engine::Routine SoundAndBounce(engine::Ref<DraggableItem> card);
    bool AnyUnlocked() const;
};

} // namespace GameContents::dunnawaycompany_sequencing_f9727a5a
