#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_6f160486/SortByType7GamePair.h"

#include "GameContents/kits/find_a_match/DelayedPairStep.h"

namespace GameContents::Drumhollow_sort_by_type_6f160486 {

// The sort-by-type game as one step of the runner: a second after it starts it hands its
// stages (the current stage's pieces under `objectsHolder`, its slots under `holesHolder`) to
// the stage driver, and it ends when the driver has played the last one.
class SortByType7Controller : public FindAMatch::DelayedPairStep<SortByType7GamePair> {
protected:
    const char* StepName() const override { return "SortByType7Controller"; }
    const char* DriverName() const override { return "stage driver"; }
};

} // namespace GameContents::Drumhollow_sort_by_type_6f160486
