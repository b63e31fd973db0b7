/*
 * Moves a fish by tweens whose completion starts the next step. Wandering restarts itself at each
 * end until a swim to a pipe or out of the turn kills its tween and so the loop. Two family events
 * link fish and pipes: a right tap sends the fish swimming, its arrival is reported to the pipe,
 * and the last arrival needed makes the pipe raise the event that sets the fish eating.
 */
#include "GameContents/kits/sort_by_color/FishBehaviour.h"

#include "GameContents/kits/sort_by_color/PipeFishFeed.h"
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::SortByColor {

namespace {
bool ListensWhileEnabled(FishBehaviour& fish)
{
    return fish.Context().Family<SortByColorFamily>().settings.fishListenWhileEnabled;
}
} // namespace

void FishBehaviour::Init()
{
    GetSceneObject()->SetActive(true);
    Routine();
    // Where fish listen while enabled, OnEnable makes the subscription instead.
    if (!ListensWhileEnabled(*this)) Subscribe();
}

void FishBehaviour::Subscribe()
{
    // Never twice: a fish already listening keeps its one subscription.
    ResetSubscription();
    auto& family = Context().Family<SortByColorFamily>();
    family.OnRightPipeClick.Add(this, &FishBehaviour::MoveToPipePosition);
    family.OnAllFishAtPipe.Add(this, &FishBehaviour::WhenAllFishesAtPipe);
}

void FishBehaviour::OnEnable()
{
    RigboneGraphicAnimationControllerParent::OnEnable();
    if (ListensWhileEnabled(*this)) Subscribe();
}

void FishBehaviour::ResetSubscription()
{
    auto& family = Context().Family<SortByColorFamily>();
    family.OnRightPipeClick.Remove(this, &FishBehaviour::MoveToPipePosition);
    family.OnAllFishAtPipe.Remove(this, &FishBehaviour::WhenAllFishesAtPipe);
}

void FishBehaviour::OnDisable()
{
    ResetSubscription();
    RigboneGraphicAnimationControllerParent::OnDisable();
}

void FishBehaviour::Routine()
{
    engine::Transform* t = GetTransform();
    const engine::Vector3 at = t->LocalPosition();
    const float dL = engine::Vector3::Distance(at, {leftPosition.x, leftPosition.y, 0});
    const float dR = engine::Vector3::Distance(at, {rightPosition.x, rightPosition.y, 0});
    float targetX;
    // The farther end is the goal: with ends at x -800 and 800 and all heights equal, a fish at
    // 500 heads left for 1300 units, 13 s at a timeDivider of 100.
    if (dL > dR) {
        targetX = leftPosition.x;
        t->SetLocalScale({1, 1, 1});
        time = dL / timeDivider;
    } else {
        targetX = rightPosition.x;
        t->SetLocalScale({-1, 1, 1});
        time = dR / timeDivider;
    }
    endPosition = {targetX + engine::Random::Range(-randSize, randSize), at.y, 0};
    engine::Ref<FishBehaviour> self(this);
    engine::DOLocalMove(t, endPosition, time).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->Routine();
    });
}

void FishBehaviour::MoveToPipePosition(PipeFishFeed* pipe)
{
    if (!pipe) return;
    engine::Ref<FishBehaviour> self(this);
    engine::Ref<PipeFishFeed> to(pipe);
    MoveToPosition(pipe->GetTransform()->LocalPosition().x, GetTransform()->LocalPosition().y, 0, [self, to] {
        // Idle goes first: the last needed arrival raises the eating event inside FishAtPipe, and
        // idle set after that would replace the eating.
        if (self) self->SetAnimation(self->idle, nullptr, nullptr, true, 0);
        if (to) to->FishAtPipe();
    });
}

void FishBehaviour::MoveToPosition(float x, float y, float z, std::function<void()> callback)
{
    engine::Transform* t = GetTransform();
    // Stops the wandering; a tween left alive would pull at the same position and start another
    // lap at its end.
    engine::Tweens::KillTarget(t, false);
    SetAnimation(move, nullptr, nullptr, true, 0);
    const engine::Vector3 at = t->LocalPosition();
    const float side = at.x > x ? 1.0f : -1.0f;
    t->SetLocalScale({side, 1, 1});
    endPosition = {x + 200 * side, y, z};
    // The time is half that of the full way to x, though the fish stops 200 short: from 1000 to a
    // pipe at 0 with a timeDivider of 100 it takes 5 s and ends at 200.
    time = engine::Vector3::Distance(at, {x, y, z}) / timeDivider / 2;
    engine::DOLocalMove(t, endPosition, time).SetEase(engine::Ease::Linear).OnComplete([callback] {
        if (callback) callback();
    });
}

void FishBehaviour::WhenAllFishesAtPipe() { SetAnimation(eat, nullptr, nullptr, true, 0); }

} // namespace GameContents::SortByColor
