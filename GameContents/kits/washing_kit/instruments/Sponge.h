#pragma once
#include "GameContents/kits/washing_kit/instruments/Instrument.h"

#include "engine/ui/Image.h"

namespace GameContents::WashingKit {

// The sponge: its brush wipes the soap off and its own trigger raises the foams it passes.
class Sponge : public Instrument {
public:
    engine::Ref<engine::Image> _myImage;
    float _fadeTime = 0.3f;

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_shapeMover", _shapeMover)("_fadeTime", _fadeTime)("_usable", _usable);
    }

    void Appear(std::function<void()> finishCallback);
    void Fade(std::function<void()> finishCallback);
    void TurnOnEventTrigger();
    void TurnOffEventTrigger();
};

} // namespace GameContents::WashingKit
