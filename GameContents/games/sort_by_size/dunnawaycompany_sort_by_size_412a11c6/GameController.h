#pragma once
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/Box.h"
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/DraggableItem.h"
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/GameSettings.h"

#include "GameContents/kits/drag_place_kit/RoundGameBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace GameContents::dunnawaycompany_sort_by_size_412a11c6 {

// The boxes game: every round the boxes grow in, in a new order, and the round's pictures come
// onto the side panel; each picture goes into the box of its size, and a placed one closes the
// lid. Once the last picture of a round has landed a compliment is spoken (not after the last
// round), the boxes shrink away and the next round comes; after the last the game ends with
// applause. The round ends once, however many drops land together.
class GameController : public DragPlaceKit::RoundGameBase {
public:
    static constexpr int IpadPanelWidth = 623;
    static constexpr float ShowStep = 0.1f, HideWait = 2.0f / 3.0f;

    std::shared_ptr<GameSettings> _settings;
    engine::Ref<engine::Transform> _slotsParent4x3, _slotsParent;

    template <class V>
    void Fields(V& v)
    {
        v("_settings", _settings)("_canvas", _canvas)("_slotsParent4x3", _slotsParent4x3)("_slotsParent", _slotsParent)(
            "_panel", _rightPanel);
    }

    void ShowHint() override;
    void NextRound() override;
    const std::vector<engine::Ref<Box>>& Slots() const { return _slots; }
    // The finished drops of the round, whatever came of them.
    int FinishedDrops() const { return step; }
    // The first box, in creation order, whose rectangle holds the centre of `item`.
    Box* IsOverlapped(const engine::RectTransform* item) const;

protected:
    const DragPlaceKit::GameSettingsBase* BaseSettings() const override { return _settings.get(); }
    void Start() override;
    engine::Routine OnEndTouchAsync(engine::Ref<DragPlaceKit::DraggableItem> item) override;
    void WhatNext() override;

private:
    void ClearScene();
    engine::Routine ShowScene();
    engine::Routine PopulateScene();
    engine::Routine RoundComplete();
    engine::Routine HideScene(std::function<void()> callback);
    std::shared_ptr<engine::Prefab> ItemBlueprintOf(Size size) const;
    bool HasBoxOf(Size size) const;
    bool IsLastRound() const;

    std::vector<engine::Ref<Box>> _slots;
    int step = 0;
    // Drops still flying or shaking: the round ends when the last of them lands.
    int _dropsInFlight = 0;
};

} // namespace GameContents::dunnawaycompany_sort_by_size_412a11c6
