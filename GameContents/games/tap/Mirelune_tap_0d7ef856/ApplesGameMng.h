#pragma once
#include "GameContents/kits/tappable_kit/TappableFactory.h"
#include "GameContents/kits/tappable_kit/TaskGame.h"

namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6 {

// The endless games' controller over a factory (the apples, the pills): the task, then the
// factory spawns until the child leaves by the back button.
class GameMng : public TappableKit::TaskGame {
public:
    engine::Ref<TappableKit::TappableFactory> factory;

    template <class V>
    void Fields(V& v)
    {
        v("intro", intro)("factory", factory);
    }

protected:
    void Begin() override;
};

} // namespace GameContents::Mirelune_tap_0d7ef856::TapType12_6
