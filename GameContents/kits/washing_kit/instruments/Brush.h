#pragma once
#include "GameContents/kits/washing_kit/instruments/Instrument.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace GameContents::WashingKit {

// A brush; on a press it only pauses the hint timer. Where it is only a hint target (the car),
// `_marksUse` is off and holding it does not count as an instrument in use.
class Brush : public PictureTool {
public:
    engine::Ref<engine::SceneObject> _affectZoneGo;
    engine::AudioClipPtr _overrideSound;
    bool _marksUse = true;
    // The five-tool animal's form: a press resets the hint timer as well, and a release lets it
    // run once the stage's voice has ended even while the stage's opening still locks it.
    bool _unpausePastLock = false;

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_shapeMover", _shapeMover)("_affectZoneGo", _affectZoneGo)(
            "_overrideSound", _overrideSound)("_fadeTime", _fadeTime)("_usable", _usable)("_marksUse", _marksUse)(
            "_unpausePastLock", _unpausePastLock);
    }

    Brush() : PictureTool(WaitableSoundType::BrushUse) {}

    void TurnOnEventTrigger();
    void TurnOffEventTrigger();
};

} // namespace GameContents::WashingKit
