/*
 * Plays the hand as a chain in which each step starts when the one before completes: tap, run
 * along the path, release, fade out, deactivate. Where no track entry comes back for an animation,
 * the next step starts at once. The steps check the hand again first, since it may be destroyed
 * between them.
 */
#include "GameContents/kits/mazes/drag/Hint.h"

#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::Mazes {

using Toolkit::GameUtility;

Hint::Hint(engine::SkeletonGraphic* cursor, bool onlyWhenActive) : _cursor(cursor), _onlyWhenActive(onlyWhenActive)
{
    if (cursor) cursor->GetSceneObject()->SetActive(false);
}

engine::TrackEntryPtr Hint::PrepareHint(engine::Vector3 start)
{
    engine::SkeletonGraphic* cursor = _cursor.Get();
    if (!cursor) return nullptr;
    cursor->GetSceneObject()->SetActive(true);
    cursor->GetTransform()->SetPosition(start);
    auto entry = GameUtility::SetAnimationWithTrack(cursor, "tap", 0, false);
    // Made transparent first, so that the fade has something to bring in over 0.2 s.
    cursor->SetColor({1, 1, 1, 0});
    engine::DOFade(cursor, 1.0f, 0.2f).SetLink(cursor->GetSceneObject());
    return entry;
}

// With no points or no hand it returns without calling the callback, so a caller must not rely on
// it to go on.
void Hint::PathHint(std::vector<engine::Vector3> points, std::function<void()> callback)
{
    if (points.empty() || !_cursor) return;
    auto tap = PrepareHint(points[0]);
    engine::Ref<engine::SkeletonGraphic> cursor = _cursor;
    auto run = [this, cursor, points = std::move(points), callback = std::move(callback)] {
        if (!cursor) return;
        engine::Transform* hand = cursor->GetTransform();
        // A quarter of a second per point: 8 points take 2 s. The linear ease avoids speeding up
        // or slowing down at the ends.
        const float duration = 0.25f * float(points.size());
        auto path = engine::DOPath(hand, points, duration, engine::PathType::Linear, engine::PathMode::Full3D, 10)
                        .SetEase(engine::Ease::Linear);
        _sequence = engine::Sequence::Create();
        _sequence.Append(path).SetLink(cursor->GetSceneObject()).OnComplete([this, cursor, callback] {
            if (!cursor) return;
            // Runs when the hand reaches the last point, before it lifts and fades.
            if (callback) callback();
            Hide(nullptr);
        });
    };
    if (tap) tap->OnComplete().Add([run](engine::TrackEntry*) { run(); });
    else run();
}

// The entry is not used; null is fine, as PathHint passes it.
void Hint::Hide(engine::TrackEntry*)
{
    engine::SkeletonGraphic* cursor = _cursor.Get();
    if (!cursor) return;
    auto release = GameUtility::SetAnimationWithTrack(cursor, "release", 0, false);
    engine::Ref<engine::SkeletonGraphic> held(cursor);
    if (release)
        release->OnComplete().Add([this, held](engine::TrackEntry* entry) {
            if (held) HideHandler(entry);
        });
    else HideHandler(nullptr);
}

void Hint::HideHandler(engine::TrackEntry*)
{
    engine::SkeletonGraphic* cursor = _cursor.Get();
    if (!cursor) return;
    engine::Ref<engine::SkeletonGraphic> held(cursor);
    engine::DOFade(cursor, 0.0f, 0.3f).SetLink(cursor->GetSceneObject()).OnComplete([this, held] {
        if (held) Stop();
    });
}

void Hint::Stop()
{
    engine::SkeletonGraphic* cursor = _cursor.Get();
    if (!cursor) return;
    engine::SceneObject* hand = cursor->GetSceneObject();
    if (_onlyWhenActive && !hand->ActiveSelf()) return;
    hand->SetActive(false);
}

// The run is killed before its hand goes. With `_cursor` null, the other methods return at their
// first check, so later calls do nothing.
void Hint::Destroy()
{
    _sequence.Kill();
    if (auto* cursor = _cursor.Get()) engine::Object::Destroy(cursor->GetSceneObject());
    _cursor = nullptr;
}

} // namespace GameContents::Mazes
