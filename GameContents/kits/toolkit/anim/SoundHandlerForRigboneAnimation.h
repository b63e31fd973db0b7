#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <string>
#include <vector>

namespace GameContents::Toolkit {

// Plays a sound for one named event of an interface skeleton, picked by the animation that
// raised it (and, where an entry asks, by the event's text).
class SoundHandlerForRigboneAnimation : public ToolkitBehaviour {
public:
    struct AnimationSound {
        std::string animationName;
        bool useEventParameter = false;
        std::string parameter;
        std::vector<engine::AudioClipPtr> audioClips{engine::AudioClipPtr{}};

        template <class V>
        void Fields(V& v)
        {
            v("animationName", animationName)("useEventParameter", useEventParameter)("parameter", parameter)(
                "audioClips", audioClips);
        }
        int n() const { return static_cast<int>(audioClips.size()); }
        // A uniformly drawn clip; null for an empty list.
        engine::AudioClipPtr GetClip() const;
    };

    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string eventName;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<AnimationSound> Sounds;

    template <class V>
    void Fields(V& v)
    {
        v("rigVisual", rigVisual)("eventName", eventName)("audioSource", audioSource)("Sounds", Sounds);
    }

    void Play(const engine::AudioClipPtr& clip);
    const engine::EventData* EventDefinition() const { return eventData; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSkeletonEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& event);
    const engine::EventData* eventData = nullptr;
    engine::Ref<engine::SkeletonGraphic> _subscribed;
};

} // namespace GameContents::Toolkit
