/*
 * Declares a tool that is tied to one brushable layer and listens to its ratio, so besides the
 * shared press and release it has a subscription to keep in balance.
 */
#pragma once
#include "GameContents/kits/washing_kit/brush/BrushableImage.h"
#include "GameContents/kits/washing_kit/instruments/Instrument.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"

namespace GameContents::WashingKit {

class WashedObject;

// The car's rag: its brush wipes the second wet layer, and at the layer's threshold the
// brushing is done.
class Rag : public Instrument {
public:
    engine::Ref<engine::Image> _myImage;
    engine::AudioClipPtr _overrideSound;
    engine::Ref<BrushableImage> _brushableImage;
    // May be left empty: the shared washed object is then used.
    engine::Ref<WashedObject> _washedObject;
    float _fadeTime = 0.3f;
    // The ratio from which the layer counts as wiped; reaching it exactly is enough.
    float _progressTheshold = 0.9f;

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_shapeMover", _shapeMover)("_overrideSound", _overrideSound)(
            "_brushableImage", _brushableImage)("_washedObject", _washedObject)("_fadeTime", _fadeTime)(
            "_progressTheshold", _progressTheshold)("_usable", _usable);
    }

    void Appear(std::function<void()> finishCallback);
    void Fade(std::function<void()> finishCallback);
    void TurnOnEventTrigger();
    void TurnOffEventTrigger();
    void BrushRatioChanged(float progress);

protected:
    // Covers a rag destroyed without a finished Fade; after one, `_subscribed` is off and this
    // does nothing.
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();
    // True while the handler is on the layer's event.
    bool _subscribed = false;
};

} // namespace GameContents::WashingKit
