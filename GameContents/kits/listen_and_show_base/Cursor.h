#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>

namespace GameContents::ListenAndShow {

// The hint hand: fades in, presses (and moves to the answer), taps, fades out and hides.
class Cursor : public engine::Behaviour {
public:
    static constexpr float DURATION = 1.0f;
    static constexpr float FADE_DURATION = 0.2f;

    engine::Ref<engine::SkeletonGraphic> _cursor;
    std::string _tapAnimation;
    std::string _tapRelease;

    template <class V>
    void Fields(V& v)
    {
        v("_cursor", _cursor)("_tapAnimation", _tapAnimation)("_tapRelease", _tapRelease);
    }

    void TapAnimationOnPlace();
    void TapMoveAnimation(engine::Vector3 target);
    // The whole hint: both animations, both fades and the move.
    float GetDelayTimeRemaining() const;
    // Hides the hand at once, its pending steps dropped.
    void Hide();

private:
    void Run(bool move, engine::Vector3 target);
    // Plays `animation` once on track 0; `next` when it completes (at once without the animation).
    void PlayOnce(const std::string& animation, std::function<void()> next);
    float DurationOf(const std::string& animation) const;

    std::shared_ptr<engine::TrackEntry> _trackEntry;
    int _run = 0; // a newer hint makes the steps of an older one stale
};

} // namespace GameContents::ListenAndShow
