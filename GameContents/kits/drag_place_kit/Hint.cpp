/*
 * Plays one hint as a chain of callbacks: Show places the hand and starts the tap, a timed step
 * calls Move, Hide plays the release, HideHandler fades the hand out, and Stop resets and
 * deactivates it. Hide is reached both from the end of the tap animation and from the end of the
 * glide. The tween callbacks hold a weak pointer to _life and do nothing once it has expired.
 */
#include "GameContents/kits/drag_place_kit/Hint.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::DragPlaceKit {

Hint::Hint(engine::SkeletonGraphic* cursor) : _cursor(cursor)
{
    if (cursor) cursor->GetSceneObject()->SetActive(false);
}

bool Hint::Shown() const { return _cursor && _cursor->GetSceneObject()->ActiveSelf(); }

void Hint::Show(engine::Vector3 from, engine::Vector3 to)
{
    auto* cursor = _cursor.Get();
    if (!cursor) return;
    cursor->GetSceneObject()->SetActive(true);
    cursor->GetTransform()->SetPosition(from);
    if (auto* state = cursor->GetAnimationState())
        if (auto entry = state->SetAnimation(0, "tap", false)) entry->OnComplete().Add(this, &Hint::Hide);
    // The fade below needs a transparent start, since Stop leaves the colour opaque.
    cursor->SetColor({1, 1, 1, 0});
    engine::DOFade(cursor, 1.0f, kFadeIn);
    // A move still waiting from an earlier Show would send the hand to the old target.
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = engine::Tweens::Sequence();
    _sequence.AppendInterval(kWaitBeforeMove).AppendCallback([this, to, life = std::weak_ptr<int>(_life)] {
        if (!life.expired()) Move(to);
    });
}

void Hint::Move(engine::Vector3 to)
{
    auto* cursor = _cursor.Get();
    if (!cursor) return;
    engine::DOMove(cursor->GetTransform(), to, kMoveTime).OnComplete([this, life = std::weak_ptr<int>(_life)] {
        if (!life.expired()) Hide(nullptr);
    });
}

void Hint::Hide(engine::TrackEntry* entry)
{
    // The glide's end passes no entry; an animation's end passes its own, and the listener is
    // dropped from it here.
    if (entry) entry->OnComplete().Remove(this, &Hint::Hide);
    auto* cursor = _cursor.Get();
    if (!cursor) return;
    auto* state = cursor->GetAnimationState();
    auto release = state ? state->SetAnimation(0, "release", false) : nullptr;
    if (release) release->OnComplete().Add(this, &Hint::HideHandler);
    // A hand without its release animation fades out at once rather than staying on.
    else HideHandler(nullptr);
}

void Hint::HideHandler(engine::TrackEntry* entry)
{
    if (entry) entry->OnComplete().Remove(this, &Hint::HideHandler);
    auto* cursor = _cursor.Get();
    if (!cursor) return;
    engine::DOFade(cursor, 0.0f, kFadeOut).OnComplete([this, life = std::weak_ptr<int>(_life)] {
        if (!life.expired()) Stop();
    });
}

void Hint::Stop()
{
    auto* cursor = _cursor.Get();
    if (!cursor) return;
    if (auto* state = cursor->GetAnimationState()) {
        state->ClearTracks();
        state->SetEmptyAnimations(0);
    }
    // The alpha goes back to 1 after the fade; it is the inactive object that keeps the hand
    // unseen.
    cursor->SetColor({1, 1, 1, 1});
    cursor->GetSceneObject()->SetActive(false);
    // A glide still under way would otherwise go on moving the hidden hand.
    engine::Tweens::KillTarget(cursor->GetTransform());
}

void Hint::Destroy()
{
    if (_sequence.IsActive()) _sequence.Kill();
    if (_cursor) engine::Object::Destroy(_cursor->GetSceneObject());
    _cursor = nullptr;
}

} // namespace GameContents::DragPlaceKit
