#pragma once
#include "GameContents/kits/tappable_kit/Fishing.h"
#include "GameContents/kits/tappable_kit/TaskGame.h"

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_18 {

// The fishing game: the intro, then fish are caught until the child leaves by the back button;
// the repeat button speaks the task.
class GameMng : public TappableKit::TaskGame {
public:
    engine::AudioClipPtr task;
    engine::Ref<TappableKit::Fisher> fisher;
    engine::Ref<TappableKit::HintChecker> hintChecker;

    template <class V>
    void Fields(V& v)
    {
        v("intro", intro)("task", task)("fisher", fisher)("hintChecker", hintChecker);
    }

protected:
    void Begin() override;
    engine::AudioClipPtr RepeatClip() const override { return task; }
};

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_18
