#pragma once
#include "GameContents/kits/washing_kit/instruments/Instrument.h"

#include "engine/ui/Image.h"

namespace GameContents::WashingKit {

// The shampoo bottle, whose brush paints the soap on. As it leaves it resets the hint timer,
// except where `_resetsHintOnFade` is off (the car).
class Shampoo : public Instrument {
public:
    engine::Ref<engine::Image> _myImage;
    float _fadeTime = 0.3f;
    engine::Ref<engine::Animator> _myAnimator;
    float _appearTime = 0.3f;
    bool _resetsHintOnFade = true;

    Shampoo() { _usable = false; }

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_shapeMover", _shapeMover)("_fadeTime", _fadeTime)("_myAnimator", _myAnimator)(
            "_appearTime", _appearTime)("_usable", _usable)("_resetsHintOnFade", _resetsHintOnFade);
    }

    void Appear(std::function<void()> finishCallback);
    void Fade(std::function<void()> finishCallback);
    void TurnOnEventTrigger();
    void TurnOffEventTrigger();
};

} // namespace GameContents::WashingKit
