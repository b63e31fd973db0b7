#pragma once
#include "GameContents/kits/washing_kit/zones/AffectZonePart.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace GameContents::WashingKit {

// A drying or brushing zone made of parts; hidden until its manager switches it on, done (and
// hidden again) when every part is done. Its name is also the animation that the washed
// object plays when it is done.
//
// With `_progressPerPart` (the car) it reports its progress once per finished part as the
// share of parts done (`OnProgressed`), instead of every affected frame of a part
// (`OnFirstAffectZoneProgress`).
class AffectZoneMain : public engine::Behaviour {
public:
    std::vector<engine::Ref<AffectZonePart>> _affectZoneParts;
    std::string myName;
    int _affectedZonesCount = 0;
    bool _progressPerPart = false;
    engine::Event<AffectZoneMain*> OnAffectZoneFinished;
    engine::Event<float> OnFirstAffectZoneProgress;
    engine::Event<float> OnProgressed;

    template <class V>
    void Fields(V& v)
    {
        v("_affectZoneParts", _affectZoneParts)("myName", myName)("_progressPerPart", _progressPerPart);
    }

    bool Finished() const { return _finished; }
    int AffectedZonesCount() const { return _affectedZonesCount; }
    float AffectedRatio() const;
    void Activate();
    void Deactivate();
    void PartCompleted();
    void SetAllAffectZones();
    void SetFirstAffectZoneProgression(float progress) { OnFirstAffectZoneProgress.Raise(progress); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool _finished = false;
    bool _everEnabled = false;
};

} // namespace GameContents::WashingKit
