/*
 * Runs the hand through a chain of callbacks: a Show starts the tap animation, its end calls Hide,
 * the end of the release calls HideHandler, and the end of the fade calls Stop. Each link captures
 * the showing number and does nothing once that has changed; Stop and Destroy change it. ShowTap
 * starts the same way but hands over to its caller after the tap.
 */
#include "GameContents/kits/tap_kit/Hint.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::TapKit {

Hint::Hint(engine::SkeletonGraphic* cursor) : Hint(cursor, Settings{}) {}

Hint::Hint(engine::SkeletonGraphic* cursor, Settings settings) : _settings(settings), _cursor(cursor)
{
    if (cursor) cursor->GetSceneObject()->SetActive(false);
}

bool Hint::IsShown() const
{
    auto* cursor = _cursor.Get();
    return cursor && cursor->GetSceneObject()->ActiveSelf();
}

void Hint::Show(float x, float y, float z)
{
    auto* cursor = _cursor.Get();
    if (!cursor) return;
    auto* object = cursor->GetSceneObject();
    object->SetActive(true);
    object->GetTransform()->SetPosition({x, y, z});
    if (_settings.raiseOnShow) object->GetTransform()->SetAsLastSibling();
    const int showing = _showing;
    PlayOnce("tap", [this, showing] {
        if (showing == _showing) Hide();
    });
    // Stop leaves the hand opaque, so alpha has to go to 0 before it can fade in.
    cursor->SetColor({1, 1, 1, 0});
    engine::DOFade(_cursor, 1.0f, kFadeIn);
}

void Hint::Show(engine::Vector3 from, engine::Vector3 pos)
{
    Show(from.x, from.y, from.z);
    auto* cursor = _cursor.Get();
    if (!cursor) return;
    const int showing = _showing;
    // A glide still waiting from an earlier call would otherwise move the hand to the old target.
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = engine::Sequence::Create();
    _sequence.AppendInterval(0.8f).AppendCallback([this, showing, pos] {
        auto* hand = _cursor.Get();
        if (showing != _showing || !hand) return;
        engine::DOMove(hand->GetTransform(), pos, 0.7f).OnComplete([this, showing] {
            if (showing == _showing) Hide();
        });
    });
    // The link ends the waiting sequence together with the hand's object.
    _sequence.SetLink(cursor->GetSceneObject());
}

void Hint::Show(engine::SceneObject* view)
{
    auto* cursor = _cursor.Get();
    if (!cursor || !view) return;
    auto* object = cursor->GetSceneObject();
    object->GetTransform()->SetParent(view->GetTransform(), true);
    // Tells Stop to take the hand off the view again.
    _attached = true;
    object->SetActive(true);
    object->GetTransform()->SetPosition(view->GetTransform()->Position());
    const int showing = _showing;
    PlayOnce("tap", [this, showing] {
        if (showing == _showing) Hide();
    });
    cursor->SetColor({1, 1, 1, 0});
    engine::DOFade(_cursor, 1.0f, kFadeIn);
}

void Hint::ShowTap(engine::Vector3 position, std::function<void()> tapped)
{
    auto* cursor = _cursor.Get();
    if (!cursor) return;
    auto* object = cursor->GetSceneObject();
    object->SetActive(true);
    object->GetTransform()->SetPosition(position);
    const int showing = _showing;
    // Nothing here calls Hide, so the hand stays until tapped or the caller hides or stops it.
    PlayOnce("tap", [this, showing, tapped = std::move(tapped)] {
        if (showing == _showing && tapped) tapped();
    });
    cursor->SetColor({1, 1, 1, 0});
    engine::DOFade(_cursor, 1.0f, kFadeIn);
}

void Hint::Hide()
{
    // Hide keeps the number, so this showing's callbacks stay valid until the fade ends in Stop.
    const int showing = _showing;
    PlayOnce("release", [this, showing] {
        if (showing == _showing) HideHandler();
    });
}

void Hint::HideHandler()
{
    if (!_cursor) return;
    const int showing = _showing;
    engine::DOFade(_cursor, 0.0f, _settings.fadeOut).OnComplete([this, showing] {
        if (showing == _showing) Stop();
    });
}

void Hint::Stop()
{
    // Comes before the clearing, so that a callback set off by it already finds itself outdated.
    ++_showing;
    if (_settings.killSequenceOnStop && _sequence.IsActive()) _sequence.Kill();
    auto* cursor = _cursor.Get();
    if (!cursor) return;
    // Fades target the cursor and glides its transform, so each needs its own kill.
    engine::Tweens::KillTarget(cursor);
    cursor->SetColor({1, 1, 1, 1});
    if (auto* state = cursor->GetAnimationState()) {
        state->ClearTracks();
        if (_settings.emptyOnStop) state->SetEmptyAnimation(0, 0);
    }
    cursor->GetSceneObject()->SetActive(false);
    engine::Tweens::KillTarget(cursor->GetTransform());
    auto* t = cursor->GetTransform();
    // With the hand under a picture under a canvas, it goes to the canvas; if the picture has no
    // parent, the hand stays where it is.
    if (_attached && t->Parent() && t->Parent()->Parent()) t->SetParent(t->Parent()->Parent(), true);
    _attached = false;
}

void Hint::Destroy()
{
    // Outdates the pending callbacks; unlike in Stop, the sequence is killed whatever the settings
    // say.
    ++_showing;
    if (_sequence.IsActive()) _sequence.Kill();
    if (auto* cursor = _cursor.Get()) {
        engine::Tweens::KillTarget(cursor);
        engine::Object::Destroy(cursor->GetSceneObject());
    }
    _cursor = nullptr;
}

void Hint::PlayOnce(const std::string& animation, std::function<void()> next)
{
    auto* cursor = _cursor.Get();
    const engine::SkeletonClip* clip = nullptr;
    if (cursor && cursor->GetSkeletonData()) clip = cursor->GetSkeletonData()->FindAnimation(animation);
    // A missing clip must not stall the chain, so next runs at once, before the lines that follow
    // the call to PlayOnce.
    if (!clip || !cursor->GetAnimationState()) {
        engine::Log::Warning("[Hint] the hand has no animation \"" + animation + "\"");
        next();
        return;
    }
    auto entry = cursor->GetAnimationState()->SetAnimation(0, clip, false);
    // Shared with the handler, so that next runs once even if the entry reports completion again.
    auto done = std::make_shared<bool>(false);
    entry->OnComplete().Add([done, next = std::move(next)](engine::TrackEntry*) {
        if (*done) return;
        *done = true;
        next();
    });
}

} // namespace GameContents::TapKit
