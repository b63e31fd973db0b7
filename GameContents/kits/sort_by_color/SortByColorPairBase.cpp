/*
 * Runs the shared start and end of a pair as routines that start a tween, play a sound and wait
 * before the next object. RiseAndPop puts the pair at its start positions, hides holes and pieces,
 * raises the holes and then pops the pieces in; FadeAndSink later takes the same pair away. Both
 * hold a Ref to their own controller and test it after the waits that more work follows, since it
 * can be destroyed in between.
 */
#include "GameContents/kits/sort_by_color/SortByColorPairBase.h"

#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/sort_by_color/SortByColorImages.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::SortByColor {

using Toolkit::GameUtility;
using Toolkit::VectorExtension;

namespace {
using Refs = std::vector<engine::Ref<engine::Transform>>;
// Local y of the holes below and in place, and the scale they rise from and sink back to.
const float kHoleLow = -400;
const float kHoleHigh = 400;
const float kHoleSmall = 0.3f;
} // namespace

float SortByColorPairBase::HoleSpacing() { return Context().Family<SortByColorFamily>().settings.holeSpacing; }

void SortByColorPairBase::EnableActivatorOf(engine::Transform* piece)
{
    // The activator sits on the slot's first child, not on the slot; an empty slot is passed over.
    if (!piece || piece->ChildCount() == 0) return;
    auto* draggable = piece->GetChild(0)->GetSceneObject();
    if (auto* activator = draggable->GetComponent<Toolkit::IGameElementActivator>()) activator->EnableElement();
    else engine::Log::Warning("\"" + draggable->Name() + "\": a piece without an activator cannot be dragged");
}

engine::Routine SortByColorPairBase::ActionBeforeStartStageAsync() { co_await engine::WaitForEndOfFrame{}; }

engine::Routine SortByColorPairBase::RiseAndPop(bool keepTint, std::function<void(engine::Transform*)> enable,
                                                std::vector<engine::Ref<engine::Image>>* collect)
{
    engine::Ref<SortByColorPairBase> self(this);
    Toolkit::GamePair& pair = SetPairsToStartPositions();
    // Copied, as the loops below go on across waits and must not depend on the pair's own lists
    // staying unchanged.
    const Refs pieces = pair.dragablePart.children;
    const Refs holes = pair.staticPart.children;
    const float spacing = HoleSpacing();
    const int n = int(holes.size());
    // Pieces are scaled to zero before the first wait, so none shows while the holes rise.
    for (auto& piece : pieces)
        if (piece) piece->SetLocalScale(engine::Vector3::Zero());
    for (int k = 0; k < n; ++k) {
        engine::Transform* hole = holes[size_t(k)].Get();
        if (!hole) continue;
        hole->SetLocalScale(engine::Vector3::One() * kHoleSmall);
        // The holes start in their final columns and so rise straight up: three holes 550 apart
        // stand at x -550, 0 and 550, two at -275 and 275.
        hole->SetLocalPosition({RowX(k, n, spacing), kHoleLow, 0});
        if (keepTint) SortByColorImages::SetAlpha(hole, 0);
        else SortByColorImages::SetColor(hole, {1, 1, 1, 0});
    }
    for (int k = 0; k < n; ++k) {
        if (engine::Transform* hole = holes[size_t(k)].Get()) {
            engine::DOScale(hole, 1.0f, animationDurationHole);
            engine::DOLocalMove(hole, {RowX(k, n, spacing), kHoleHigh, 0}, animationDurationHole);
            // The alpha jumps to 1 as the rise starts; only scale and position are animated.
            SortByColorImages::SetAlpha(hole, 1);
            GameUtility::PlayAudioClip2D(Context(), appearHole);
        }
        // Outside the test, so a hole that is gone still takes its turn and the rhythm stays the
        // same.
        co_await engine::WaitForSeconds{VectorExtension::ToSeconds(timeBetweenAnimations)};
        if (!self) co_return;
    }
    co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayBeforePuzzles)};
    if (!self) co_return;
    // `collect` is first used here, after the waits, so the caller's list has to live at least
    // that long.
    if (collect)
        for (auto& piece : pieces) SortByColorImages::Collect(piece.Get(), *collect);
    for (auto& piece : pieces) {
        if (piece) {
            // The tween may end after the piece is gone, hence a Ref tested in the callback
            // instead of a plain pointer.
            engine::Ref<engine::Transform> popped = piece;
            engine::DOScale(piece.Get(), 1.0f, animationDurationPuzzle)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([popped, enable] {
                    if (popped) enable(popped.Get());
                });
            GameUtility::PlayAudioClip2D(Context(), appearPuzzle);
        }
        co_await engine::WaitForSeconds{VectorExtension::ToSeconds(timeBetweenAnimations)};
        if (!self) co_return;
    }
}

engine::Routine SortByColorPairBase::FadeAndSink(bool sinkHoles, std::function<void()> afterWait,
                                                 const std::vector<engine::Ref<engine::Image>>* images)
{
    engine::Ref<SortByColorPairBase> self(this);
    co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayBeforeNext)};
    if (!self) co_return;
    // Reached only while the controller lives, which lets callers pass a lambda that holds a plain
    // `this`.
    if (afterWait) afterWait();
    // Looked up after the wait: curGroup and curPair must still point to the pair that is ending.
    const Toolkit::GamePair& pair = groups[size_t(curGroup)].gamePairs[size_t(curPair)];
    const Refs pieces = pair.dragablePart.children;
    const Refs holes = pair.staticPart.children;
    if (images) {
        // Copied: the list is the caller's, cleared once this is done.
        const std::vector<engine::Ref<engine::Image>> listed = *images;
        for (auto& image : listed) {
            // Pieces go three times as fast as holes: with 300 ms between animations, the next one
            // follows after 0.1 s.
            if (image) engine::DOFade(image.Get(), 0.0f, animationDurationHole / 3);
            GameUtility::PlayAudioClip2D(Context(), hideHole);
            co_await engine::WaitForSeconds{VectorExtension::ToSeconds(timeBetweenAnimations) / 3};
            if (!self) co_return;
        }
    }
    // With `images` given, this loop gets an empty list, so the slots are not faded a second time.
    for (auto& piece : images ? Refs{} : pieces) {
        SortByColorImages::Fade(piece.Get(), 0, animationDurationHole / 3);
        GameUtility::PlayAudioClip2D(Context(), hideHole);
        co_await engine::WaitForSeconds{VectorExtension::ToSeconds(timeBetweenAnimations) / 3};
        if (!self) co_return;
    }
    for (auto& hole : holes) {
        if (hole && sinkHoles) {
            engine::DOScale(hole.Get(), kHoleSmall, animationDurationHole);
            // The target x is 0 for every hole, so the row draws together towards the centre as it
            // sinks.
            engine::DOLocalMove(hole.Get(), {0, kHoleLow, 0}, animationDurationHole);
        }
        SortByColorImages::Fade(hole.Get(), 0, animationDurationHole);
        GameUtility::PlayAudioClip2D(Context(), hideHole);
        co_await engine::WaitForSeconds{VectorExtension::ToSeconds(timeBetweenAnimations)};
        if (!self) co_return;
    }
    // The routine does not wait for the tweens themselves: with 100 ms between animations it ends
    // 0.3 s after the last hole began to fade, even if that fade takes longer.
    co_await engine::WaitForSeconds{0.2f};
}

} // namespace GameContents::SortByColor
