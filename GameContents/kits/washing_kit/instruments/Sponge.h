#pragma once
#include "GameContents/kits/washing_kit/instruments/Instrument.h"

#include "engine/ui/Image.h"

namespace GameContents::WashingKit {

// The sponge: its brush wipes the soap off and its own trigger raises the foams it passes.
class Sponge : public PictureTool {
public:

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_shapeMover", _shapeMover)("_fadeTime", _fadeTime)("_usable", _usable);
    }

    Sponge() : PictureTool(WaitableSoundType::SpongeUse) {}

    void TurnOnEventTrigger();
    void TurnOffEventTrigger();
};

} // namespace GameContents::WashingKit
