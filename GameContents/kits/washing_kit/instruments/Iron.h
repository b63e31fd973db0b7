#pragma once
#include "GameContents/kits/washing_kit/instruments/Instrument.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace GameContents::WashingKit {

// The last tool: the comb of the animals, the iron of the jacket (with its own sound).
class Iron : public PictureTool {
public:
    engine::Ref<engine::SceneObject> _affectZoneGo;
    engine::AudioClipPtr _overrideSound;
    engine::Ref<engine::Animator> _myAnimator;

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_shapeMover", _shapeMover)("_affectZoneGo", _affectZoneGo)(
            "_overrideSound", _overrideSound)("_fadeTime", _fadeTime)("_myAnimator", _myAnimator)("_usable", _usable);
    }

    Iron() : PictureTool(WaitableSoundType::BrushUse) {}

    void TurnOnEventTrigger();
    void TurnOffEventTrigger();
};

} // namespace GameContents::WashingKit
