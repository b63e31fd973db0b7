/*
 * Declares the roller, a skeleton graphic that fades in and out and a zone affector that a press
 * switches on. Activate comes first, then presses and releases through the two triggers, then
 * Deactivate.
 */
#pragma once
#include "GameContents/kits/washing_kit/instruments/Instrument.h"
#include "GameContents/kits/washing_kit/zones/ZoneAffector.h"

#include "engine/anim/SkeletonGraphic.h"

#include <string>

namespace GameContents::WashingKit {

// The car's roller: once first touched it rolls on, sound and drying included, until the rag
// stage takes it away.
class BigBrush : public Instrument {
public:
    engine::Ref<engine::SkeletonGraphic> _skeletonG;
    std::string _activeAnimName;
    std::string _inactiveAnimName;
    float _fadeInTime = 0.3f;
    float _fadeOutTime = 0.3f;
    engine::Ref<ZoneAffector> _zoneAffector;
    // Lasts across presses and is not listed in Fields, so it starts false whatever values are
    // registered.
    bool _alreadyRolling = false;

    // Shut from the start, so a press before the fade-in has ended does nothing.
    BigBrush() { _usable = false; }

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonG", _skeletonG)("_activeAnimName", _activeAnimName)("_inactiveAnimName", _inactiveAnimName)(
            "_shapeMover", _shapeMover)("_fadeInTime", _fadeInTime)("_fadeOutTime", _fadeOutTime)(
            "_zoneAffector", _zoneAffector)("_usable", _usable);
    }

    void Activate();
    // `finishCallback` may be empty; it runs after the fade-out, once the object is switched off.
    void Deactivate(std::function<void()> finishCallback);
    void TurnOnEventTrigger();
    void TurnOffEventTrigger();

private:
    void Loop(const std::string& animation);
};

} // namespace GameContents::WashingKit
