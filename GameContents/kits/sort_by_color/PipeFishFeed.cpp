/*
 * Counts the fish that reach a tapped pipe and times the end of the turn. A tap stores the step's
 * callbacks and calls the fish by event; they report back through FishAtPipe, and the last one
 * needed starts the closing routine and the eating.
 */
#include "GameContents/kits/sort_by_color/PipeFishFeed.h"

#include "GameContents/kits/sort_by_color/SortByColorFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::SortByColor {

void PipeFishFeed::InitAnimation()
{
    engine::Transform* t = GetTransform();
    engine::DOLocalMove(t, {t->LocalPosition().x, endPositionY, 0}, duration);
}

void PipeFishFeed::FinalAnimation()
{
    engine::Transform* t = GetTransform();
    engine::DOLocalMove(t, {t->LocalPosition().x, startPositionY, 0}, duration);
}

void PipeFishFeed::TapAction(Toolkit::Callback unblocking, Toolkit::Callback next, Toolkit::Callback hideSingle)
{
    // Hiding comes before next, because the step picks the leaving fish by its current turn.
    first = [hideSingle, next] {
        if (hideSingle) hideSingle();
        if (next) next();
    };
    second = std::move(unblocking);
    count = 0;
    // Raised only once the callbacks and the count are in place for the arrivals.
    Context().Family<SortByColorFamily>().OnRightPipeClick.Raise(this);
    Toolkit::GameUtility::PlayAudioClip2D(Context(), rightClip);
    // A turn without fish has nobody to wait for.
    if (fishNeeded <= 0) AllArrived();
}

void PipeFishFeed::FishAtPipe()
{
    ++count;
    if (count == fishNeeded) AllArrived();
}

void PipeFishFeed::AllArrived()
{
    count = 0;
    StartRoutine(Final());
    Context().Family<SortByColorFamily>().OnAllFishAtPipe.Raise();
}

engine::Routine PipeFishFeed::Final()
{
    engine::Ref<PipeFishFeed> self(this);
    engine::Transform* t = GetTransform();
    if (t->ChildCount() > 1) t->GetChild(1)->GetSceneObject()->SetActive(true);
    co_await engine::WaitForSeconds{4.0f};
    if (!self) co_return;
    // Runs a copy, so the call stays valid even if it leads to a TapAction that replaces `first`.
    if (auto run = first) run();
    co_await engine::WaitForSeconds{2.0f};
    if (!self) co_return;
    if (auto run = second) run();
}

} // namespace GameContents::SortByColor
