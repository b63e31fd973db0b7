/*
 * Plays the hint hand as a chain of callbacks: the `_tapRelease` clip beside the fade-in, the
 * optional move, the `_tapAnimation` clip, then the fade-out that deactivates the object. Each
 * step starts the next one, and each first checks that its run is still the current one. Starting
 * another hint or calling Hide raises `_run`, which cuts the older chain off at its next step.
 */
#include "GameContents/kits/listen_and_show_base/Cursor.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::ListenAndShow {

float Cursor::DurationOf(const std::string& animation) const
{
    auto* rig = _cursor.Get();
    if (!rig || !rig->GetSkeletonData()) return 0.0f;
    const auto* clip = rig->GetSkeletonData()->FindAnimation(animation);
    return clip ? clip->Duration() : 0.0f;
}

float Cursor::GetDelayTimeRemaining() const
{
    // The 0.4 stands for two fades of FADE_DURATION and the 1.0 for the move of DURATION, so a
    // change to either constant has to be repeated here. With clips of 0.5 and 0.3 s the result is
    // 2.2 s, also for a hint on its place, which makes no move.
    return DurationOf(_tapAnimation) + 0.4f + DurationOf(_tapRelease) + 1.0f;
}

void Cursor::PlayOnce(const std::string& animation, std::function<void()> next)
{
    auto* rig = _cursor.Get();
    const engine::SkeletonClip* clip = nullptr;
    if (rig && rig->GetSkeletonData()) clip = rig->GetSkeletonData()->FindAnimation(animation);
    if (!clip || !rig->GetAnimationState()) {
        engine::Log::Warning("[Cursor] the hand has no animation \"" + animation + "\"");
        // Going on without the clip keeps the chain alive, so a hand lacking an animation still
        // reaches the fade-out and hides.
        next();
        return;
    }
    _trackEntry = rig->GetAnimationState()->SetAnimation(0, clip, false);
    auto done = std::make_shared<bool>(false);
    _trackEntry->OnComplete().Add([done, next = std::move(next)](engine::TrackEntry*) {
        // The shared flag lets `next` run once even if the entry reports completion again.
        if (*done) return;
        *done = true;
        next();
    });
}

void Cursor::TapAnimationOnPlace() { Run(false, {}); }

void Cursor::TapMoveAnimation(engine::Vector3 target) { Run(true, target); }

void Cursor::Hide()
{
    ++_run;
    if (_cursor) engine::DOKill(_cursor);
    if (auto* rig = _cursor.Get(); rig && rig->GetAnimationState()) rig->GetAnimationState()->ClearTracks();
    _trackEntry.reset();
    GetSceneObject()->SetActive(false);
}

void Cursor::Run(bool move, engine::Vector3 target)
{
    const int run = ++_run;
    // The callbacks can fire after this component is gone, so they hold a Ref and test it before
    // reading `_run`.
    engine::Ref<Cursor> self(this);
    auto live = [self, run] { return self && self->_run == run; };
    if (_cursor) engine::DOFade(_cursor, 1.0f, FADE_DURATION);
    auto fadeOut = [self, live] {
        if (!live()) return;
        auto finish = [self, live] {
            if (!live()) return;
            self->_trackEntry.reset();
            self->GetSceneObject()->SetActive(false);
        };
        if (self->_cursor)
            engine::DOFade(self->_cursor, 0.0f, FADE_DURATION).OnComplete(finish);
        else
            finish();
    };
    auto tap = [self, live, fadeOut] {
        if (!live()) return;
        self->PlayOnce(self->_tapAnimation, fadeOut);
    };
    PlayOnce(_tapRelease, [self, live, move, target, tap] {
        if (!live()) return;
        if (!move) {
            tap();
            return;
        }
        engine::Transform* hand = self->_cursor ? self->_cursor->GetTransform() : self->GetTransform();
        engine::DOMove(hand, target, DURATION).OnComplete(tap);
    });
}

} // namespace GameContents::ListenAndShow
