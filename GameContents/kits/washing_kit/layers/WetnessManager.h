#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <functional>

namespace GameContents::WashingKit {

// The wet image: more opaque as the foam is rinsed, faded out while drying. The car has a
// second wet layer that the rag wipes off (`_secondWetImg`, with a brushable image).
class WetnessManager : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _wetImg;
    engine::Ref<engine::Image> _secondWetImg;
    float _wetnessFadeStepTime = 0.3f;
    float _fadeWholeTime = 0.5f;

    template <class V>
    void Fields(V& v)
    {
        v("_wetImg", _wetImg)("_secondWetImg", _secondWetImg)("_wetnessFadeStepTime", _wetnessFadeStepTime)(
            "_fadeWholeTime", _fadeWholeTime);
    }

    void SetProgressionPerc(float perc, bool reverse);
    void FadeOutWhole(std::function<void()> finishCallback);
    void ActivateSecondWetImg();

private:
    engine::Routine ActivateSecondImgCrtn();
    engine::Tween _fadeTween;
};

} // namespace GameContents::WashingKit
