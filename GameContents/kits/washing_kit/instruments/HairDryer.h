#pragma once
#include "GameContents/kits/washing_kit/instruments/Instrument.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"

namespace GameContents::WashingKit {

// The hair dryer, an animated skeleton with an affect area that dries the zones it blows on.
// Where it is only a hint target (the car), `_marksUse` and `_pressResetsHint` are off: holding
// it does not count as in use and a press only pauses the hint timer. With `_leaveEndsUse`
// (the five-tool animal wash) leaving ends its use at once, as the other tools' leaving does:
// not in use, and no press taken while it fades.
class HairDryer : public Instrument {
public:
    engine::Ref<engine::SkeletonGraphic> _skeletonG;
    engine::Ref<engine::SceneObject> _affectZoneGo;
    float _fadeOutTime = 0.3f;
    float _fadeInTime = 0.3f;
    engine::Ref<engine::Animator> _myAnimator;
    bool _marksUse = true;
    bool _pressResetsHint = true;
    bool _leaveEndsUse = false;

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonG", _skeletonG)("_shapeMover", _shapeMover)("_affectZoneGo", _affectZoneGo)(
            "_fadeOutTime", _fadeOutTime)("_fadeInTime", _fadeInTime)("_myAnimator", _myAnimator)("_usable", _usable)(
            "_marksUse", _marksUse)("_pressResetsHint", _pressResetsHint)(
            "_leaveEndsUse", _leaveEndsUse);
    }

    void Appear(std::function<void()> finishCallback);
    void Fade(std::function<void()> finishCallback);
    void TurnOnEventTrigger();
    void TurnOffEventTrigger();

private:
    void Loop(const char* animation);
};

} // namespace GameContents::WashingKit
