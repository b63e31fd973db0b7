#pragma once
#include "GameContents/tappable_kit/Fishing.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_18 {

// The fishing game: the intro, then fish are caught until the child leaves by the back button.
class GameMng : public engine::Behaviour {
public:
    engine::AudioClipPtr intro;
    engine::AudioClipPtr task; // spoken on repeat
    engine::Ref<TappableKit::Fisher> fisher;
    engine::Ref<TappableKit::HintChecker> hintChecker;

    template <class V>
    void Fields(V& v)
    {
        v("intro", intro)("task", task)("fisher", fisher)("hintChecker", hintChecker);
    }

    void OnHint();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Run();
};

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_18
