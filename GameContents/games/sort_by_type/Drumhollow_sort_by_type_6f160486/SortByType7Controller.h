#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7GamePair.h"

#include "GameContents/kits/toolkit/runner/GameLogicElement.h"

namespace GameContents::Drumhollow_sort_by_type_6f160486 {

// The sort-by-type game as one step of the runner: a second after it starts it hands its
// stages to the stage driver, and it ends when the driver has played the last one.
class SortByType7Controller : public Toolkit::GameLogicElement {
public:
    engine::Ref<engine::Transform> objectsHolder; // the current stage's pieces
    engine::Ref<engine::Transform> holesHolder;   // the current stage's slots
    engine::Ref<SortByType7GamePair> pair;

    template <class V>
    void Fields(V& v)
    {
        v("objectsHolder", objectsHolder)("holesHolder", holesHolder)("pair", pair);
    }

    engine::Routine Init() override;
};

} // namespace GameContents::Drumhollow_sort_by_type_6f160486
