#pragma once
#include "GameContents/kits/washing_kit/zones/AffectZoneInfo.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace GameContents::WashingKit {

class WashedObject;
class WetnessManager;

// Decides which zones of one kind of washed object are live, in what order they come on, what
// the washed object plays when one is done, and when everything is dried or brushed.
class AffectManagerBase : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    engine::Ref<WashedObject> _washedObject;
    engine::Ref<WetnessManager> _wetnessManager;

    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual)("_washedObject", _washedObject)("_wetnessManager", _wetnessManager);
    }

    virtual void ActivateFirst() {}
    virtual void InitializeAffectZoneNames() {}
    virtual void AffectZoneFinished(AffectZoneMain* /*zone*/) {}

protected:
    // Takes its handlers off the zones: a zone may outlive its manager in the scene's end.
    void OnDestroy() override;
    // The washed object's animation `name` once on `track`.
    void PlayAnimation(int track, const std::string& name, std::function<void()> onComplete = {});
    void PlayFinishSound();
    void Subscribe(AffectZoneMain* zone);
    void Subscribe(const AffectZoneInfoGroup& group);
    // Switches a zone on; a name the group lacks is logged and skipped.
    static void ActivateZone(const AffectZoneInfoGroup& group, const std::string& name);
    static void ActivateZone(AffectZoneMain* zone);
    WashedObject* Washed() const;

private:
    std::vector<engine::Ref<AffectZoneMain>> _subscribedZones;
};

} // namespace GameContents::WashingKit
