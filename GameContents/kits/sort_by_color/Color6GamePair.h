#pragma once
#include "GameContents/kits/sort_by_color/SortByColorPairBase.h"

#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::SortByColor {

// The colour pairs: each pair's voice (or a compliment) plays with input blocked, and its holes
// rise and pieces pop in after it or under it, as the module's form says (Color6Form).
class Color6GamePair : public SortByColorPairBase {
public:
    std::vector<engine::AudioClipPtr> tasks; // by the pair's index in its group
    // The images of the pair's pieces, listed as they pop in (form under the voice).
    std::vector<engine::Ref<engine::Image>> children;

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

private:
    bool RisesUnderVoice();
};

} // namespace GameContents::SortByColor
