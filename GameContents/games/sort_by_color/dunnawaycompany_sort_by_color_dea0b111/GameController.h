#pragma once
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_dea0b111/DraggableCar.h"
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_dea0b111/GameSettings.h"
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_dea0b111/Road.h"

#include "GameContents/kits/drag_place_kit/ColourRoundGame.h"
#include "GameContents/kits/drag_place_kit/Slot.h"

#include <memory>
#include <vector>

namespace GameContents::dunnawaycompany_sort_by_color_dea0b111 {

// The cars game: three rounds of colour sorting whose ends tell a small story on the road. The
// cars of round 0 drive to their stops and run out of fuel; the pictures of rounds 1 and 2 fly
// into them, they break down and are repaired; then they drive off and the game ends.
class GameController : public DragPlaceKit::ColourRoundGame<GameSettings> {
public:
    static constexpr float RoadTime = 4.0f, BrakeTime = 1.0f, FinishDuration = 1.0f;

    engine::Ref<Road> _road;
    engine::Ref<engine::Transform> _carFinishPoint;
    std::vector<engine::Ref<DragPlaceKit::Slot>> _processSlots;

    template <class V>
    void Fields(V& v)
    {
        RoundGameBase::Fields(v);
        v("_settings", _settings)("_road", _road)("_carFinishPoint", _carFinishPoint)("_processSlots", _processSlots)(
            "_slots", _slots);
    }

    void OnTaskClick() override;
    void NextRound() override;
    const std::vector<engine::Ref<DraggableCar>>& Cars() const { return _draggableCars; }

protected:
    void Start() override;
    engine::Routine OnEndTouchAsync(engine::Ref<DragPlaceKit::DraggableItem> item) override;
    void WhatNext() override;

private:
    void ClearScene();
    engine::Routine ShowScene();
    engine::Routine PopulateScene();
    engine::Routine PlayRoundAnimation();
    engine::Routine WinGameFlow();
    engine::Routine PlayFinishAnimation();
    const dunnawaycompany_sort_by_color_dea0b111::Round* CurrentRound() const;
    DragPlaceKit::Slot* ProcessSlot(int colorType) const;
    void PlayCars(const char* animName, bool loop);

    std::vector<engine::Ref<DraggableCar>> _draggableCars;
};

} // namespace GameContents::dunnawaycompany_sort_by_color_dea0b111
