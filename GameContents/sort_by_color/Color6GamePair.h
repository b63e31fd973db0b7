#pragma once
#include "GameContents/sort_by_color/SortByColorPairBase.h"

#include <vector>

namespace GameContents::SortByColor {

// The colour pairs: each pair's voice (or a compliment) plays first, with input blocked, and
// its objects appear only once it has ended; the holes keep their tint while hidden.
class Color6GamePair : public SortByColorPairBase {
public:
    std::vector<engine::AudioClipPtr> tasks; // by the pair's index in its group

    template <class V>
    void Fields(V& v)
    {
        SortByColorPairBase::Fields(v);
        v("tasks", tasks);
    }

protected:
    engine::Routine TakeNewGamePair() override;
    engine::Routine ActionBeforeEndStageAsync() override;
    void InnerTakeNewGamePair();
    engine::Routine InnerTakeNewGamePairRoutine();
};

} // namespace GameContents::SortByColor
