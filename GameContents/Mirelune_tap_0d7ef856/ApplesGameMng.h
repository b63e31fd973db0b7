#pragma once
#include "GameContents/tappable_kit/TappableFactory.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6 {

// The endless games' controller (the apples, the pills): the task, then the factory spawns
// until the child leaves by the back button.
class GameMng : public engine::Behaviour {
public:
    engine::AudioClipPtr intro;
    engine::Ref<TappableKit::TappableFactory> factory;

    template <class V>
    void Fields(V& v)
    {
        v("intro", intro)("factory", factory);
    }

    // The repeat button: each press speaks the task again.
    void OnHint();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Run();
};

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6
