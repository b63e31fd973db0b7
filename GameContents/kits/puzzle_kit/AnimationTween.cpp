/*
 * Builds the tweens and sequences that move, scale, turn and fade puzzle items, and hands them
 * back to the caller. Timings and scales are shared constants, except where the row of the given
 * form supplies its own. Nothing is kept between calls, but StartAnimations displaces its item at
 * once, before the tween runs.
 */
#include "GameContents/kits/puzzle_kit/AnimationTween.h"

#include "engine/input/Screen.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace GameContents::PuzzleKit {

engine::Tween AnimationTween::TapItemDown(engine::Transform* transform, PuzzleKitForm form)
{
    return engine::DOScale(transform, RowOf(form).tapDownScale, TAP_DURATION);
}

// The end scale is the same for every form, unlike the two tap scales taken from the form's row.
engine::Tween AnimationTween::TapItemUp(engine::Transform* transform)
{
    return engine::DOScale(transform, TAP_SCALE, TAP_DURATION);
}

engine::Tween AnimationTween::TapItemUpMove(engine::Transform* transform, PuzzleKitForm form)
{
    return engine::DOScale(transform, RowOf(form).tapUpMoveScale, TAP_DURATION);
}

engine::Tween AnimationTween::MoveTransform(engine::Transform* transform, engine::Vector3 position)
{
    return engine::DOLocalMove(transform, position, MOVE_DURATION);
}

// OutBack runs a little past the target and settles back onto it. The position is relative to the
// parent.
engine::Tween AnimationTween::MoveBackTransform(engine::Transform* transform, engine::Vector3 position,
                                                PuzzleKitForm form)
{
    return engine::DOLocalMove(transform, position, RowOf(form).moveBackDuration).SetEase(engine::Ease::OutBack);
}

engine::Tween AnimationTween::AlphaAppear(engine::CanvasGroup* canvasGroup)
{
    return engine::DOFade(canvasGroup, ALPHA_APPEAR, ALPHA_DURATION);
}

engine::Tween AnimationTween::AlphaDisappear(engine::CanvasGroup* canvasGroup)
{
    return engine::DOFade(canvasGroup, ALPHA_DISAPPEAR, ALPHA_DISAPPEAR_DURATION);
}

// Fades to the same alpha as AlphaDisappear, but over the time AlphaAppear takes.
engine::Tween AnimationTween::AlphaDisappearSlowly(engine::CanvasGroup* canvasGroup)
{
    return engine::DOFade(canvasGroup, ALPHA_DISAPPEAR, ALPHA_DURATION);
}

std::optional<engine::Vector3> AnimationTween::StartOffset(int index, bool doublePuzzle)
{
    // The division is on integers before the cast, so an odd size loses half a pixel: 1025 gives
    // 512.
    const float halfW = float(engine::Screen::Width() / 2);
    const float halfH = float(engine::Screen::Height() / 2);
    if (doublePuzzle) {
        // Twice the half is a full screen width, to the left for 0 and to the right for 1.
        if (index == 0) return engine::Vector3(-2 * halfW, 0, 0);
        if (index == 1) return engine::Vector3(2 * halfW, 0, 0);
        return std::nullopt;
    }
    // x from the height's half, y from the width's half.
    switch (index) {
    // On a 1000 by 600 screen index 0 gives (-300, 500): even indices start left, odd ones right,
    // the first two above and the last two below.
    case 0: return engine::Vector3(-halfH, halfW, 0);
    case 1: return engine::Vector3(halfH, halfW, 0);
    case 2: return engine::Vector3(-halfH, -halfW, 0);
    case 3: return engine::Vector3(halfH, -halfW, 0);
    default: return std::nullopt;
    }
}

engine::Tween AnimationTween::StartAnimations(engine::Transform* transform, int index, bool doublePuzzle)
{
    const auto offset = StartOffset(index, doublePuzzle);
    // An index with no offset leaves the item where it stands and returns an empty tween.
    if (!offset || !transform) return {};
    // Home is the current world position, so call this only while the item rests in its place;
    // during a running entry the displaced point would become home.
    const engine::Vector3 home = transform->Position();
    transform->SetPosition(home + *offset);
    return engine::DOMove(transform, home, MOVE_START_ANIM_DURATION).SetEase(engine::Ease::OutBack);
}

engine::Sequence AnimationTween::RotationBackTransform(engine::Transform* transform, PuzzleKitForm form)
{
    // The angles are end values, so the middle swing covers 40 degrees in the time the others take
    // for 20. The move to the parent's origin starts only after all three turns.
    return engine::Sequence::Create()
        .Append(engine::DOLocalRotate(transform, engine::Vector3(0, 0, 20), TAP_DURATION))
        .Append(engine::DOLocalRotate(transform, engine::Vector3(0, 0, -20), TAP_DURATION))
        .Append(engine::DOLocalRotate(transform, engine::Vector3(0, 0, 0), TAP_DURATION))
        .Append(MoveBackTransform(transform, engine::Vector3(0, 0, 0), form));
}

engine::Tween AnimationTween::ItemUpDown(engine::Transform* transform)
{
    const float up = CalculatScale(1, WIN_PERCENT);
    // The returned tween covers only the growth; shrinking to TAP_SCALE is a separate tween
    // started on completion, so the caller's handle ends at the peak.
    return engine::DOScale(transform, up, UP_DONW_DURATION).OnComplete([transform] {
        engine::DOScale(transform, TAP_SCALE, UP_DONW_DURATION);
    });
}

engine::Sequence AnimationTween::OutputItem(engine::Transform* transform)
{
    // Join starts the fall together with the turn, so the whole lasts 1 s, the turn being over
    // halfway.
    return engine::Sequence::Create()
        .Append(engine::DOLocalRotate(transform, engine::Vector3(0, 0, -45), 0.5f))
        .Join(engine::DOMoveY(transform, -float(engine::Screen::Height()), 1.0f));
}

engine::Tween AnimationTween::MoveItemTransform(engine::Transform* transform, engine::Vector3 position)
{
    return engine::DOLocalMove(transform, position, MOVE_ITEM_DURATION);
}

engine::Sequence AnimationTween::FinisGame(engine::Transform* board, engine::Transform* panel)
{
    // Either transform may be null and is then left out; with both given, they move at the same
    // time.
    auto sequence = engine::Sequence::Create();
    if (board) sequence.Join(engine::DOLocalMove(board, engine::Vector3(0, 0, 0), FINISH_DURATION));
    if (panel) sequence.Join(engine::DOMoveX(panel, 2.0f * float(engine::Screen::Width()), FINISH_DURATION));
    return sequence;
}

} // namespace GameContents::PuzzleKit
