#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsCallbacks.h"

#include <string>

namespace engine {
class SkeletonAnimation;
class TrackEntry;
} // namespace engine

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// A skeleton that idles and plays its action once when tapped (taps during the action are
// ignored), with the click of the sound player on the same object.
class PlayableRigbone : public engine::Behaviour, public engine::IMouseHandler {
public:
    std::string _idleKey = "idle";
    std::string _actionKey = "action";
    engine::AudioClipPtr _soundTap;

    void OnMouseDown() override;
    bool IsPlaying() const { return _isPlaying; }

    const char* TypeName() const override { return "PlayableRigbone"; }
    template <class V>
    void Fields(V& v)
    {
        v("_idleKey", _idleKey)("_actionKey", _actionKey)("_soundTap", _soundTap);
    }

protected:
    void Start() override;

private:
    void PlayIdle();
    void OnActionComplete(engine::TrackEntry* entry);

    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    bool _isPlaying = false;
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
