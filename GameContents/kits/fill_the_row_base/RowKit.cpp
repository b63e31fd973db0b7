/*
 * Supplies the row games' small moves, sounds and lookups as free functions, plus the hand that
 * shows a hint. Timing runs on tweens: a delayed step is a move of the transform `still` whose
 * completion calls the step, so killing that transform's tweens cancels the wait. Longer effects
 * chain such completions, and callbacks that touch an object hold a Ref to it and test it first,
 * since the object can go while the tween runs. The lookups accept a null object and answer with
 * null, a fallback or a zero value.
 */
#include "GameContents/kits/fill_the_row_base/RowKit.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

#include <cmath>
#include <cstdio>

namespace GameContents::FillTheRowBase {

ViewExtents GetScreenToWorldCoordinates(engine::Camera* cam)
{
    if (!cam) cam = engine::SceneObject::FindObjectOfType<engine::Camera>();
    if (!cam) {
        engine::Log::Warning("[GameController] no camera: the view has no size");
        return {};
    }
    // The viewport's (1, 1) is its top right corner. Doubling that point gives the full size when
    // the view is centred on the world's origin: a corner at (8, 5) makes 16 by 10.
    const engine::Vector3 corner = cam->ViewportToWorldPoint({1, 1, 0});
    char line[96];
    std::snprintf(line, sizeof line, "(1.0, 1.0) (%.2f, %.2f)", double(corner.x), double(corner.y));
    engine::Log::Info(line);
    return {2 * corner.x, 2 * corner.y, cam};
}

float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Ten units a second, so 5 units take 0.5 s; depth does not count.
float GetAnimationTime(engine::Vector3 a, engine::Vector3 b) { return PlanarDistance(a, b) / 10.0f; }

// A timer made of a move to depth 0 that lasts `delay`. An object at another depth is shifted
// there during the wait; x and y stay as they are.
engine::Tween DelayedStep(engine::Transform* still, float delay, std::function<void()> step)
{
    return engine::DOMoveZ(still, 0, delay).OnComplete(std::move(step));
}

// The same timer over all three axes: an object away from the origin slides there during the wait,
// so pass one whose place does not matter.
engine::Tween DelayedStepToOrigin(engine::Transform* still, float delay, std::function<void()> step)
{
    return engine::DOMove(still, engine::Vector3::Zero(), delay).OnComplete(std::move(step));
}

void CancelSteps(engine::Transform* still)
{
    if (still) engine::Tweens::KillTarget(still);
}

engine::Sequence Wobble(engine::Transform* piece, std::function<void()> then)
{
    auto turn = [piece](float by, float duration) {
        return engine::DORotate(piece, {0, 0, by}, duration, engine::RotateMode::WorldAxisAdd).SetEase(engine::Ease::Linear);
    };
    // The turns are relative and sum to zero: a piece at 0 goes to -10, then 10, then back to 0 in
    // 0.6 s. A change to one must be balanced in the others, or the piece ends tilted.
    auto sequence = engine::Sequence::Create().Append(turn(-10, 0.15f)).Append(turn(20, 0.3f)).Append(turn(-10, 0.15f));
    if (then) sequence.AppendCallback(std::move(then));
    return sequence.SetTarget(piece);
}

namespace {
template <class StepTo>
engine::Sequence ShakeSteps(engine::SceneObject* piece, float rest, float by, StepTo to)
{
    auto step = [&](float value, float duration) { return to(value, duration).SetEase(engine::Ease::OutSine); };
    engine::Sequence shake = engine::Sequence::Create();
    // These values are absolute, worked out from `rest`: rest 0 and by 10 give 10, -20 and 0. The
    // last step lands on `rest` itself, so no error is left over.
    shake.Append(step(rest + by, 0.15f)).Append(step(rest - 2 * by, 0.3f)).Append(step(rest, 0.15f)).SetLink(piece);
    return shake;
}
} // namespace

engine::Sequence ShakeTurn(engine::SceneObject* piece, float rest, float by)
{
    auto* t = piece->GetTransform();
    return ShakeSteps(piece, rest, by, [t](float angle, float duration) { return engine::DOLocalRotate(t, {0, 0, angle}, duration); });
}

engine::Sequence ShakeSlide(engine::SceneObject* piece, float by)
{
    auto* t = piece->GetTransform();
    // The place is read once, at the call, so the piece must be standing still then: its x at that
    // moment is where the slide ends. The steps also set depth 0.
    const float y = t->Position().y;
    return ShakeSteps(piece, t->Position().x, by, [t, y](float x, float duration) { return engine::DOMove(t, {x, y, 0}, duration); });
}

void ShakeWithColliderOff(engine::SceneObject* piece, engine::Sequence shake)
{
    auto* collider = piece->GetComponent<engine::BoxCollider2D>();
    if (collider) collider->SetEnabled(false);
    engine::Ref<engine::BoxCollider2D> held = collider;
    shake.OnComplete([held] {
        if (held) held->SetEnabled(true);
    });
}

void PressPop(engine::Transform* piece, float scale, float rotation) { PressPop(piece, scale, engine::Vector3{0, 0, rotation}); }

void PressPop(engine::Transform* piece, float scale, engine::Vector3 rotation)
{
    if (!piece) return;
    // Earlier tweens on the piece go first, or a quick second press would have two scalings
    // pulling against each other.
    engine::Tweens::KillTarget(piece);
    engine::DORotate(piece, rotation, 0.1f);
    engine::Ref<engine::Transform> held = piece;
    engine::DOScale(piece, scale + 0.05f, 0.1f).OnComplete([held, scale] {
        if (held) engine::DOScale(held.Get(), scale, 0.1f);
    });
}

namespace {
engine::SpriteRenderer* Renderer(const engine::SceneObject* piece, size_t index)
{
    if (!piece) return nullptr;
    // Inactive children are counted too, so an index means the same renderer whether or not the
    // picture is shown.
    auto renderers = piece->GetComponentsInChildren<engine::SpriteRenderer>(true);
    return index < renderers.size() ? renderers[index] : nullptr;
}
} // namespace

// The second renderer's order comes first in the arguments: SetLayers(piece, 5, 4) gives 4 to the
// first renderer found and 5 to the next. A missing renderer is passed over.
void SetLayers(engine::SceneObject* piece, int second, int first)
{
    if (auto* own = Renderer(piece, 0)) own->SetSortingOrder(first);
    if (auto* picture = Renderer(piece, 1)) picture->SetSortingOrder(second);
}

int FirstLayer(const engine::SceneObject* piece, int fallback)
{
    auto* own = Renderer(piece, 0);
    return own ? own->SortingOrder() : fallback;
}

int SecondLayer(const engine::SceneObject* piece, int fallback)
{
    auto* picture = Renderer(piece, 1);
    return picture ? picture->SortingOrder() : fallback;
}

engine::SceneObject* ChildAt(engine::SceneObject* object, const char* path)
{
    engine::Transform* t = object ? object->GetTransform()->Find(path) : nullptr;
    return t ? t->GetSceneObject() : nullptr;
}

engine::SpriteRenderer* OwnSpriteOf(engine::SceneObject* object)
{
    return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::Vector3 WorldPositionOf(const engine::SceneObject* object)
{
    return object ? object->GetTransform()->Position() : engine::Vector3{};
}

void ShowOwnSprite(engine::SceneObject* piece, bool shown)
{
    if (auto* own = Renderer(piece, 0)) own->SetEnabled(shown);
}

bool SetAnimation(engine::SceneObject* rig, int track, const std::string& animation, bool loop)
{
    auto* skeleton = rig ? rig->GetComponent<engine::SkeletonAnimation>() : nullptr;
    auto* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    return state && state->SetAnimation(track, animation, loop) != nullptr;
}

bool AddAnimation(engine::SceneObject* rig, int track, const std::string& animation, bool loop, float delay)
{
    auto* skeleton = rig ? rig->GetComponent<engine::SkeletonAnimation>() : nullptr;
    auto* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    return state && state->AddAnimation(track, animation, loop, delay) != nullptr;
}

engine::Vector2 SpriteSize(const engine::SceneObject* object)
{
    auto* own = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!own) return {};
    const engine::Vector3 size = own->GetBounds().Size();
    if (size.x > 0 && size.y > 0) return {size.x, size.y};
    const engine::Vector3 scale = object->GetTransform()->LossyScale();
    // Used when the world bounds have no area. A mirrored object has a negative scale, hence the
    // absolute value: width 2 at scale -0.5 gives 1.
    return {std::fabs(own->Size().x * scale.x), std::fabs(own->Size().y * scale.y)};
}

engine::BoxCollider2D* AddFittedCollider(engine::SceneObject* object)
{
    if (!object) return nullptr;
    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    if (auto* own = object->GetComponent<engine::SpriteRenderer>()) {
        const engine::Vector3 size = own->LocalBounds().Size();
        if (size.x > 0 && size.y > 0) collider->SetSize({size.x, size.y});
        else collider->SetSize(own->Size());
    }
    return collider;
}

void FadeAway(const engine::Ref<engine::SceneObject>& silhouette)
{
    if (auto* sprite = silhouette ? silhouette->GetComponent<engine::SpriteRenderer>() : nullptr) {
        engine::Ref<engine::SceneObject> gone = silhouette;
        engine::DOFade(sprite, 0.0f, 0.1f).OnComplete([gone] {
            if (gone) gone->SetActive(false);
        });
    } else if (silhouette) {
        silhouette->SetActive(false);
    }
}

void TapAndRelease(engine::Transform* still, engine::SceneObject* hand)
{
    if (!hand) return;
    SetAnimation(hand, 0, "tap");
    engine::Ref<engine::SceneObject> cursor = hand;
    DelayedStep(still, 1.0f, [cursor] {
        if (!cursor) return;
        SetAnimation(cursor.Get(), 0, "release");
        // The second wait runs on the hand itself, so cancelling the steps of `still` no longer
        // stops it. The hand goes off 1.2 s after the call.
        DelayedStep(cursor->GetTransform(), 0.2f, [cursor] {
            if (cursor) cursor->SetActive(false);
        });
    });
}

void PlacedSounds(const engine::AudioClipPtr& put)
{
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    // Cuts a task voice that is still playing as an interface sound, and comes before `put` so
    // that the new sound starts after the stop.
    engine::SoundManager::StopAllUISounds();
    engine::SoundManager::PlaySound(put);
}

void PlayOpening(engine::Transform* still, const engine::AudioClipPtr& intro, const engine::AudioClipPtr& task)
{
    GameEventManager::TriggerShowIconMegafone();
    engine::SoundManager::PlayUISound(intro);
    // A fifth of the intro's length is left as a pause: a 5 s intro brings the task at 6 s.
    DelayedStepToOrigin(still, 1.2f * engine::ClipSeconds(intro), [task] { engine::SoundManager::PlayUISound(task); });
}

void EnableTouch(engine::SceneObject* eventSystem, bool isActive)
{
    if (eventSystem) eventSystem->SetActive(isActive);
}

IdleHand::IdleHand(engine::SceneObject* cursor) : _cursor(cursor) {}

void IdleHand::Set(engine::SceneObject* cursor) { _cursor = cursor; }

bool IdleHand::Shown() const { return _cursor && _cursor->ActiveSelf(); }

void IdleHand::Show()
{
    if (_cursor) _cursor->SetActive(true);
}

void IdleHand::Hide()
{
    if (_cursor) _cursor->SetActive(false);
}

void IdleHand::ShowAt(engine::Vector3 at)
{
    if (!_cursor) return;
    _cursor->GetTransform()->SetPosition(at);
    Show();
}

bool IdleHand::Play(const std::string& animation, int track) { return SetAnimation(_cursor.Get(), track, animation); }

void IdleHand::Guide(engine::Transform* still, engine::Vector3 from, engine::Vector3 to, std::function<void()> atEnd)
{
    if (!_cursor) return;
    ShowAt(from);
    Play("tap", 0);
    engine::Ref<engine::SceneObject> hand = _cursor;
    DelayedStepToOrigin(still, 1.0f, [hand, from, to, atEnd] {
        if (!hand) return;
        engine::DOMove(hand->GetTransform(), to, GetAnimationTime(from, to)).OnComplete([hand, atEnd] {
            if (!hand) return;
            SetAnimation(hand.Get(), 0, "release");
            engine::DOMoveZ(hand->GetTransform(), 0, 0.2f).OnComplete([hand, atEnd] {
                if (hand) hand->SetActive(false);
                if (atEnd) atEnd();
            });
        });
    });
}

} // namespace GameContents::FillTheRowBase
