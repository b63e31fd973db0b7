#pragma once
#include "GameContents/toolkit/core/ToolkitBehaviour.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/async/CancellationToken.h"
#include "engine/audio/AudioClip.h"

#include <functional>
#include <string>
#include <vector>

namespace GameContents::Toolkit {

// Plays an interface skeleton's animations by index into a table, each with its own sound.
class DynamicAnimationController : public ToolkitBehaviour {
public:
    struct Animation {
        std::string AnimationName;
        int Index = 0; // the track
        bool IsLooped = false;
        engine::AudioClipPtr Clip;

        template <class V>
        void Fields(V& v)
        {
            v("AnimationName", AnimationName)("Index", Index)("IsLooped", IsLooped)("Clip", Clip);
        }
    };

    engine::Ref<engine::SkeletonGraphic> targetGraphic;
    std::vector<Animation> animations;

    template <class V>
    void Fields(V& v)
    {
        v("targetGraphic", targetGraphic)("animations", animations);
    }

    // Null, and the previous completion left alone, for an index outside the table.
    engine::TrackEntryPtr SetAnimation(int i, std::function<void()> onComplete, float delay);
    engine::TrackEntryPtr AddAnimation(int i);
    // Queues entry i after what its track holds, `delay` seconds as the queueing delay. Its clip
    // plays at once, or (the profile's queuedClipAtStart) when the animation starts, unless a
    // SetAnimation came first.
    engine::TrackEntryPtr AddAnimation(int i, float delay);

protected:
    void Awake() override;

private:
    const Animation* Record(int i) const;
    engine::CancellationTokenSource _tokenSource;
};

} // namespace GameContents::Toolkit
