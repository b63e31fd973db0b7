/*
 * Plays the hand's gestures as chains of callbacks: a tap first, then a path or a short move, then
 * release. Each gesture notes a showing number at its start, and the later callbacks act only if
 * Current still accepts that number. The delayed part of a gesture lives in `_sequence`, which is
 * killed before a new one takes its place.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/Hint.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::OblasterCompany_tracing_0457a44a {

Hint::Hint(engine::SkeletonGraphic* cursor) : TapKit::Hint(cursor, Settings{kFadeOut, true, false}) {}

void Hint::PrepareHint(engine::Vector3 start, std::function<void()> tapped) { ShowTap(start, std::move(tapped)); }

void Hint::PathHint(engine::Transform* pathParent)
{
    // With no parts left nothing is shown, and `_lastPath` keeps the points of the previous hint.
    if (!pathParent || pathParent->ChildCount() == 0) return;
    std::vector<engine::Vector3> points;
    for (int i = 0; i < pathParent->ChildCount(); ++i) points.push_back(pathParent->GetChild(i)->Position());
    _lastPath = points;
    const int showing = Showing();
    // The points are captured by value, so the hand follows the positions read when the hint
    // began, even if arrow parts are removed during the tap.
    PrepareHint(points.front(), [this, showing, points] {
        auto* cursor = _cursor.Get();
        if (!cursor || !Current(showing)) return;
        // The time grows with the number of points, not with distance: 5 points take 5 * 0.2 = 1
        // s.
        auto path = engine::DOPath(cursor->GetTransform(), points, float(points.size()) * kPerPoint,
                                   engine::PathType::Linear, engine::PathMode::Full3D, 10);
        path.SetEase(engine::Ease::Linear).OnComplete([this, showing] {
            if (Current(showing)) Hide();
        });
        if (_sequence.IsActive()) _sequence.Kill();
        _sequence = engine::Sequence::Create();
        _sequence.Append(path);
    });
}

void Hint::Show(engine::Vector3 position)
{
    const int showing = Showing();
    PrepareHint(position, [this, showing, position] {
        if (!Current(showing)) return;
        if (_sequence.IsActive()) _sequence.Kill();
        _sequence = engine::Sequence::Create();
        // The move goes to the very point that was tapped, so it mostly serves as a hold: 0.3 s of
        // waiting plus 0.3 s of tween pass before the hand is released.
        _sequence.AppendInterval(kWait).AppendCallback([this, showing, position] {
            if (Current(showing)) Move(position);
        });
    });
}

void Hint::Move(engine::Vector3 position)
{
    auto* cursor = _cursor.Get();
    if (!cursor) return;
    const int showing = Showing();
    // This tween is not placed in `_sequence`; its completion releases the hand only while the
    // number taken above is still current.
    engine::DOMove(cursor->GetTransform(), position, kMove).OnComplete([this, showing] {
        if (Current(showing)) Hide();
    });
}

} // namespace GameContents::OblasterCompany_tracing_0457a44a
