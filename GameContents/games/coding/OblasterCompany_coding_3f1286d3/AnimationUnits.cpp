/*
 * Implements animations as awaitable tasks that move, fade or scale a target, or drive a skeleton
 * along a path. The simple units play their audio, then await their tweens, so the task ends when
 * the motion does; without a target they finish after starting the audio. The skeleton unit is a
 * small state machine: its state selects both the animation and the motion, and changes as the
 * motion ends.
 */
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/AnimationUnits.h"

#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"
#include "GameContents/kits/game_controller_base/GlidexExtension.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"

#include <algorithm>

namespace GameContents::OblasterCompany_coding_3f1286d3 {

using GameControllerKit::AudioClipExtensions;

// The enumerator's name doubles as the skeleton's animation name, so the two must match. A value
// without a name falls back to "idle".
const char* StateName(RigboneState state)
{
    for (const auto& n : EnumNames(state))
        if (n.value == int(state)) return n.name;
    return "idle";
}

// ---------------------------------------------------------------- move

void MoveAnimationUnit::Awake()
{
    if (auto* t = moveTransform.Get()) t->SetLocalPosition(t->LocalPosition() + engine::Vector3(0, 3, 0));
}

engine::Task<> MoveAnimationUnit::GetAnimation()
{
    PlayAudio();
    if (auto* t = moveTransform.Get()) {
        // The step is relative to the current place, and _show flips once the move is over, so
        // successive calls go opposite ways. A call with _show false undoes the lift of 3 made in
        // Awake.
        const float by = _show ? 3.0f : -3.0f;
        co_await engine::AwaitCompletion(
            engine::DOLocalMove(t, t->LocalPosition() + engine::Vector3(0, by, 0), duration).SetEase(ease));
    }
    _show = !_show;
}

// ---------------------------------------------------------------- pulse

engine::Task<> PulseWithFadeAnimationUnit::GetAnimation()
{
    PlayAudio();
    // Each pulse takes two steps and the final fade to zero takes one: a duration of 1 with 2
    // pulses gives 5 steps of 0.2. Clamping the count keeps the divisor at 1 or more.
    const float step = duration / float(2 * std::max(0, pulseCount) + 1);
    engine::Ref<engine::SpriteRenderer> sprite = hideSpriteRenderer;
    for (int i = 0; i < pulseCount && sprite; ++i) {
        co_await engine::AwaitCompletion(engine::DOFade(sprite.Get(), minFade, step));
        // The sprite can be destroyed during an await, so the reference is tested again before
        // each use.
        if (!sprite) break;
        co_await engine::AwaitCompletion(engine::DOFade(sprite.Get(), maxFade, step));
    }
    if (sprite) co_await engine::AwaitCompletion(engine::DOFade(sprite.Get(), 0.0f, step));
}

// ---------------------------------------------------------------- scale in

void ScaleInAnimationUnit::Awake()
{
    // Starts at zero size so that GetAnimation can grow it to full scale.
    if (auto* t = scaleTransform.Get()) t->SetLocalScale(engine::Vector3(0, 0, 0));
}

engine::Task<> ScaleInAnimationUnit::GetAnimation()
{
    PlayAudio();
    if (auto* t = scaleTransform.Get()) co_await engine::AwaitCompletion(engine::DOScale(t, 1.0f, duration).SetEase(ease));
}

// ---------------------------------------------------------------- skeleton on a path

void RigboneAnimationUnit::Play(bool loop)
{
    auto* skeleton = rigbone.Get();
    if (auto* animation = skeleton ? skeleton->GetAnimationState() : nullptr)
        animation->SetAnimation(0, StateName(state), loop);
}

engine::Task<> RigboneAnimationUnit::DriveOff()
{
    if (auto* animation = rigbone ? rigbone->GetAnimationState() : nullptr)
        animation->SetAnimation(0, StateName(RigboneState::pose2_idle), true);
    AudioClipExtensions::PlaySound(moveSound, 1, false);
    if (auto* path = rigbonePath.Get()) {
        // The rest of the path: without the two drive-in points and the last one.
        std::vector<engine::Vector3> points = path->waypoints;
        // Six points leave the third, fourth and fifth, and three leave none. With fewer than
        // three the iterators would cross, so the list is cleared instead.
        if (points.size() >= 3) points = std::vector<engine::Vector3>(points.begin() + 2, points.end() - 1);
        else points.clear();
        path->SetWaypoints(std::move(points));
        co_await engine::AwaitCompletion(path->Play());
    }
    AudioClipExtensions::Stop(moveSound);
    GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    // Set before the task completes, so the closing Play in GetAnimation loops the final
    // animation.
    state = RigboneState::final;
}

engine::Task<> RigboneAnimationUnit::GetAnimation()
{
    // Remembered up front because DriveOff changes state before this method is done with the
    // question.
    const bool startMoveToFinish = state == RigboneState::idle_to_pose2;
    engine::TaskCompletionSource<> finished;
    auto* skeleton = rigbone.Get();
    auto* animation = skeleton ? skeleton->GetAnimationState() : nullptr;
    bool hooked = false;
    if (animation) {
        // The transition plays once, since its completion starts the drive-off; other states loop.
        auto entry = animation->SetAnimation(0, StateName(state), !startMoveToFinish);
        if (entry && startMoveToFinish) {
            hooked = true;
            engine::Ref<RigboneAnimationUnit> self(this);
            entry->OnComplete().Add([self, finished](engine::TrackEntry*) mutable {
                auto* unit = self.Get();
                if (!unit || finished.IsDone()) return;
                unit->DriveOff().OnCompleted([finished]() mutable { finished.TrySetResult(); });
            });
        }
    }
    // Drives in over at most the first three waypoints, fewer if the path is shorter, and then
    // settles into idle.
    if (state == RigboneState::pose2_idle) {
        AudioClipExtensions::PlaySound(appearSound, 1, false);
        std::vector<engine::Vector3> points;
        if (auto* path = rigbonePath.Get())
            points.assign(path->waypoints.begin(), path->waypoints.begin() + std::min<size_t>(3, path->waypoints.size()));
        if (!points.empty())
            co_await engine::AwaitCompletion(engine::DOPath(GetTransform(), points, 0.5f, engine::PathType::Linear,
                                                            engine::PathMode::Full3D, 10)
                                                 .SetEase(engine::Ease::Unset));
        state = RigboneState::idle;
    }
    if (startMoveToFinish) {
        // Without a skeleton or its animation nothing completes: the unit drives off at once.
        if (!hooked) co_await DriveOff();
        else co_await finished.GetTask();
    }
    // Loops the animation of the state reached by now: idle after driving in, final after driving
    // off, otherwise the one it began with.
    Play(true);
}

} // namespace GameContents::OblasterCompany_coding_3f1286d3
