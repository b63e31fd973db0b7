/*
 * Demonstrates one step with the cursor: a tap at the start, a pause, a move to the end, then
 * hiding. The delayed callbacks keep the value of Showing() from when they were made and go on
 * only if Current() still accepts it.
 */
#include "GameContents/kits/tracing/Hint.h"

#include "GameContents/kits/tracing/Step.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

#include <memory>

namespace GameContents::Tracing {

Hint::Hint(engine::SkeletonGraphic* cursor) : TapKit::Hint(cursor, Settings{0.2f, false, true}) {}

void Hint::Show(const std::shared_ptr<Step>& step)
{
    if (!_cursor || !step) return;
    ShowTap({step->Start().x, step->Start().y, 0}, nullptr);
    const int showing = Showing();
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = engine::Sequence::Create();
    _sequence.AppendInterval(kWait).AppendCallback([this, showing, step] {
        if (Current(showing)) Move(step);
    });
    _sequence.SetLink(_cursor->GetSceneObject());
}

void Hint::Move(const std::shared_ptr<Step>& step)
{
    auto* cursor = _cursor.Get();
    if (!cursor || !step) return;
    auto* t = cursor->GetTransform();
    // A length of 1000 takes 2 s; on a curve that time is shared equally by 60 legs.
    const float d = step->Length() / kSpeed;
    const int showing = Showing();
    auto done = [this, showing] {
        if (Current(showing)) Hide();
    };
    const engine::Vector3 end{step->End().x, step->End().y, 0};
    auto* curve = step->Curve();
    if (!curve) {
        engine::DOMove(t, end, d).OnComplete(done);
        return;
    }
    if (_sequence.IsActive()) _sequence.Kill();
    _sequence = engine::Sequence::Create();
    // GetEvenTime() relies on the curve length that step->Length() measured above; without it each
    // leg would aim near the curve's beginning.
    for (int i = 1; i < kLegs; ++i) {
        const auto p = curve->GetPosition(curve->GetEvenTime(float(i) / float(kLegs)));
        _sequence.Append(engine::DOMove(t, p, d / kLegs));
    }
    // The last leg goes to the step's own end, not to a sampled point.
    _sequence.Append(engine::DOMove(t, end, d / kLegs)).AppendCallback(done);
    _sequence.SetLink(cursor->GetSceneObject());
}

} // namespace GameContents::Tracing
