#pragma once
#include "GameContents/games/spot_the_difference/dunnawaycompany_spot_the_difference_9f7a40f2/GameSettings.h"

#include "GameContents/kits/drag_place_kit/DraggableItem.h"
#include "GameContents/kits/drag_place_kit/RoundGameBase.h"
#include "GameContents/kits/drag_place_kit/Slot.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2 {

using DragPlaceKit::DraggableItem;
using DragPlaceKit::Slot;

// Five rounds, one profession each: its scene slides in with the picture put on it and its place,
// and a panel of two pictures; the one that belongs goes into the place, the other wobbles
// home. After the right one a compliment, the slide out and the next round; after the fifth the
// closing voice and the finish. Rounds whose profession or place the scene lacks are left out.
class GameController : public DragPlaceKit::RoundGameBase {
public:
    static constexpr int Rounds = 5;
    static constexpr float ResizeDuration = 0.4f;

    std::shared_ptr<GameSettings> _settings;
    engine::Ref<engine::Image> _roundImage;
    std::vector<engine::Ref<engine::Image>> _itemsOnScene;
    std::vector<engine::Ref<Slot>> _slots;
    std::shared_ptr<engine::Prefab> _panelItemBlueprint;

    template <class V>
    void Fields(V& v)
    {
        RoundGameBase::Fields(v);
        v("_settings", _settings)("_roundImage", _roundImage)("_itemsOnScene", _itemsOnScene)("_slots", _slots)(
            "_panelItemBlueprint", _panelItemBlueprint);
    }

    void ClearScene();
    void ShowHint() override;

    // Whether round `round` can be played: its profession, its place and a card template exist.
    bool IsPlayable(int round) const;

protected:
    void Start() override;
    const DragPlaceKit::GameSettingsBase* BaseSettings() const override { return _settings.get(); }
    engine::Routine OnEndTouchAsync(engine::Ref<DraggableItem> item) override;
    void WhatNext() override;

private:
    engine::Routine ShowScene();
    engine::Routine PopulateScene();
    bool IsOverlapped(DraggableItem* item, Slot*& slot) const;
    Slot* CurrentSlot() const;
    // The first playable round from `round` on; Rounds when none is left.
    int PlayableFrom(int round) const;
    void LogMissingData() const;

    bool _introPlayed = false;
};

} // namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2
