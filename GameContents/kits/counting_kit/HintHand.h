#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <functional>
#include <string>

namespace GameContents::CountingKit {

// The idle hint's hand: plays its gesture once, fades, calls back and removes itself.
class HintHand : public engine::Behaviour {
public:
    static constexpr float DURATION_FADE = 0.2f;

    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string tapAnimation;
    std::string releaseAnimation;
    std::function<void()> eventHint;

    template <class V>
    void Fields(V& v)
    {
        v("rigVisual", rigVisual)("tapAnimation", tapAnimation)("releaseAnimation", releaseAnimation);
    }

protected:
    // Plays `animation` once on track 0 and calls `next` when it completes (at once, with a log
    // line, when the hand has no such animation).
    void PlayOnce(const std::string& animation, std::function<void()> next);
    void StepOne_Complete();
    void StepTwo_Complete();
    // What follows the press: the tap releases in place, the drag moves first.
    virtual void AfterPress() { PlayOnce(releaseAnimation, [this] { StepTwo_Complete(); }); }
};

// The tapping hand: press and release on one spot, `taps` times (once unless its form says).
class HintTap : public HintHand {
public:
    int taps = 1;
    // Where a moving form would go; the tapping hand stays where it is made.
    engine::Vector3 to;

    template <class V>
    void Fields(V& v)
    {
        HintHand::Fields(v);
        v("taps", taps)("to", to);
    }

    // The moving hand's travel to its point, in seconds.
    static constexpr float MOVE_DURATION = 0.5f;

    void TapAnimation(std::function<void()> callback);
    // Taps as above while keeping to `target`: on it at once and again at the end of every frame,
    // for as long as the hand lives.
    void TapAnimation(engine::Transform* target, std::function<void()> callback);
    // Taps once, then releases while it moves to `move` in MOVE_DURATION.
    void MoveAnimation(engine::Vector3 move, std::function<void()> callback);
    // Taps once, moves to `move` in MOVE_DURATION and releases there.
    void Animation(engine::Vector3 move, std::function<void()> callback);

protected:
    void AfterPress() override;
    void LateUpdate() override;

private:
    int _tapped = 0;
    engine::Ref<engine::Transform> _follow;
    bool _moves = false;
    bool _releaseAfterMove = false;
    engine::Vector3 _move;
};

// The dragging hand: press, move to `to`, release.
class HintDrag : public HintHand {
public:
    static constexpr float DURATION = 1.0f;
    engine::Vector3 to;

    void TapAnimation(engine::Vector3 target, std::function<void()> callback);

protected:
    void AfterPress() override;

private:
    void ReleaseAnimation();
};

} // namespace GameContents::CountingKit
