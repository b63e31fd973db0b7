#pragma once
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_7da7014e/GameSettings.h"
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_7da7014e/Pipe.h"

#include "GameContents/kits/drag_place_kit/ColourRoundGame.h"
#include "GameContents/kits/drag_place_kit/Slot.h"

#include <memory>
#include <vector>

namespace GameContents::dunnawaycompany_sort_by_color_7da7014e {

// The pipes game: a pipe a round with coloured slots, the round's items on the side panel. A
// right drop turns the item, fades it and lets water of its colour run through that part of the
// pipe; when every item is placed the scene slides out for the next pipe, and after the last the
// game ends.
class GameController : public DragPlaceKit::ColourRoundGame<GameSettings> {
public:
    static constexpr float RoundEndWait = 0.5f + 3.1f;

    std::vector<engine::Ref<Pipe>> _pipes;

    template <class V>
    void Fields(V& v)
    {
        // The panel here is the panel component, so the frame's own panel fields stay unbound.
        v("_settings", _settings)("_canvas", _canvas)("_sceneContent", _sceneContent)(
            "_appearScenePosition", _appearScenePosition)("_showScenePosition", _showScenePosition)(
            "_hideScenePosition", _hideScenePosition)("_pipes", _pipes)("_panel", _rightPanel);
    }


protected:
    void Start() override;
    engine::Routine OnEndTouchAsync(engine::Ref<DragPlaceKit::DraggableItem> item) override;
    void WhatNext() override;

private:
    void ClearScene();
    engine::Routine ShowScene();
    engine::Routine PopulateScene();
    engine::Routine RoundComplete();
    void PlaceRight(DragPlaceKit::DraggableItem* item, DragPlaceKit::Slot* slot, int track);
    Pipe* CurrentPipe() const;
};

} // namespace GameContents::dunnawaycompany_sort_by_color_7da7014e
