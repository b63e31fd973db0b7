/*
 * Shows an idle player where to drag, and gives the hint system the positions for the current
 * turn. Update counts up to the limit, picks a start and target pair and runs a coroutine that
 * taps, glides and resets the count, so the hint repeats while nobody presses. HintGetter works
 * separately and reads its pair by the mission's score.
 */
#include "GameContents/kits/dress_up_base/CursorHit.h"

#include "GameContents/kits/dress_up_base/Mission.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::DressUpBase {

void CursorHit::Start()
{
    if (auto* cursor = _skeletonGraphic.Get()) _color = cursor->Color().a;
}

void CursorHit::ShowCursor(bool shown)
{
    if (auto* cursor = _skeletonGraphic.Get()) cursor->GetSceneObject()->SetActive(shown);
}

void CursorHit::ResetTimer()
{
    Timer = 0;
    _runTimer = false;
}

void CursorHit::RunTimer()
{
    if (Enabled()) _runTimer = true;
}

void CursorHit::Update()
{
    if (!_runTimer) return;
    Timer += engine::Time::DeltaTime();
    if (Timer > kIdleSeconds && !_startAnim) {
        ShowCursor(true);
        _startAnim = true;
        // The reference mission picks the first target still there and starts from the one
        // start; the later ones pick the first start still there and go to its target.
        const auto& choices = _chooseByStart ? _startPosition : _lastPosition;
        // One index pairs the lists. If target 0 is inactive and target 1 active, the cursor goes
        // from start 0 to target 1; when choosing by start, an active start 1 leads to target 1.
        for (size_t i = 0; i < choices.size(); ++i) {
            auto* choice = choices[i].Get();
            if (!choice || !choice->GetSceneObject()->ActiveInHierarchy()) continue;
            auto* from = _chooseByStart ? choice : (_startPosition.empty() ? nullptr : _startPosition[0].Get());
            if (!from || i >= _lastPosition.size() || !_lastPosition[i]) continue;
            if (auto* cursor = _skeletonGraphic.Get()) cursor->GetTransform()->SetPosition(from->Position());
            _startTransform = from->Position();
            _id = int(i);
            StartAnim();
            break;
        }
    }
    // A press only zeroes Timer; this line then hides the cursor at the next counted frame, even
    // during a hint.
    if (Timer < kIdleSeconds) ShowCursor(false);
}

void CursorHit::StartAnim() { StartRoutine(StartAnimCrtn()); }

engine::Routine CursorHit::StartAnimCrtn()
{
    if (auto* cursor = _skeletonGraphic.Get())
        if (auto* state = cursor->GetAnimationState()) state->SetAnimation(0, "tap", false);
    co_await engine::WaitForSeconds{0.8f};
    auto* cursor = _skeletonGraphic.Get();
    if (cursor && _id < int(_lastPosition.size()) && _lastPosition[size_t(_id)])
        engine::DOMove(cursor->GetTransform(), _lastPosition[size_t(_id)]->Position(), 0.6f);
    // Counted from the start of the 0.6 s glide, so the cursor rests on the target for about 0.9
    // s.
    co_await engine::WaitForSeconds{1.5f};
    if (auto* c = _skeletonGraphic.Get()) c->GetTransform()->SetPosition(_startTransform);
    // Until this is cleared Update starts no second hint, and the zeroed Timer makes it hide the
    // cursor.
    _startAnim = false;
    Timer = 0;
}

bool HintGetter::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    objectOnHint = nullptr;
    auto* mission = _endMission ? _endMission.Get() : SorvikEndMission::Inst();
    if (!mission) return false;
    const int turn = mission->Score;
    // Score is the list index, so a score of 2 reads the third entry. Past the end there is no
    // hint, and both positions stay untouched.
    if (turn < 0 || turn >= int(_startAndFinalPosList.size())) return false;
    auto& entry = _startAndFinalPosList[size_t(turn)];
    if (!entry.startPos || !entry.endPos) return false;
    const auto s = entry.startPos->Position();
    const auto e = entry.endPos->Position();
    startPos = {s.x, s.y};
    endPos = {e.x, e.y};
    return true;
}

} // namespace GameContents::DressUpBase
