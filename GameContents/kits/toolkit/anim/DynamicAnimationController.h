#pragma once
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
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
    // The skeleton's idle animation, where the scene names one (EatAsync returns to it).
    std::string _idle;

    template <class V>
    void Fields(V& v)
    {
        v("targetGraphic", targetGraphic)("animations", animations)("_idle", _idle);
    }

    // Null, and the previous completion left alone, for an index outside the table.
    engine::TrackEntryPtr SetAnimation(int i, std::function<void()> onComplete, float delay);
    engine::TrackEntryPtr AddAnimation(int i);
    // Queues entry i after what its track holds, `delay` seconds as the queueing delay. Its clip
    // plays at once, or (the profile's queuedClipAtStart) when the animation starts, unless a
    // SetAnimation came first.
    engine::TrackEntryPtr AddAnimation(int i, float delay);
    // Plays entry i (its clip and its animation, started `delay` in), waits one length of the
    // animation in game time and sets `_idle`, looped, on the same track. Faults before anything
    // plays for an index outside the table; cancelled by `token`, the idle is not set. It leaves
    // an earlier SetAnimation's completion live.
    engine::Task<> EatAsync(int i, engine::CancellationToken token, float delay);

protected:
    void Awake() override;

private:
    const Animation* Record(int i) const;
    engine::CancellationTokenSource _tokenSource;
};

} // namespace GameContents::Toolkit
