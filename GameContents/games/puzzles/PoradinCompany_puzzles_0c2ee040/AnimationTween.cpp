/*
 * Builds the tweens that turn the strips, slide the arrows in and out, flash a matched strip and
 * pulse the finished creature. The strip moves hand back the incoming picture's tween, so the
 * caller can link it, and run `done` once it has landed. Distances are local x offsets, with 0 as
 * the resting place.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/AnimationTween.h"

#include "GameContents/kits/puzzle_kit/AnimationTween.h"

#include "engine/input/Screen.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace GameContents::PoradinCompany_puzzles_0c2ee040 {

namespace {
void SetLocalX(engine::Transform* t, float x)
{
    auto p = t->LocalPosition();
    p.x = x;
    t->SetLocalPosition(p);
}
} // namespace

engine::Tween AnimationTween::ItemMoveLeft(float size, engine::Transform* transform1, engine::Transform* transform2,
                                           std::function<void()> done)
{
    SetLocalX(transform2, 0);
    engine::DOLocalMoveX(transform1, -size, DURATION_MOVE);
    // The incoming picture starts one width to the right: with size 300 it runs from 300 to 0
    // while the other one runs to -300.
    SetLocalX(transform2, size);
    return engine::DOLocalMoveX(transform2, 0, DURATION_MOVE).OnComplete([transform1, done = std::move(done)] {
        // The picture that left goes first among its siblings, matching the controller's list,
        // where a left turn puts it last.
        transform1->SetAsFirstSibling();
        if (done) done();
    });
}

engine::Tween AnimationTween::ItemMoveRight(float size, engine::Transform* transform1, engine::Transform* transform2,
                                            std::function<void()> done)
{
    SetLocalX(transform2, 0);
    engine::DOLocalMoveX(transform1, size, DURATION_MOVE);
    SetLocalX(transform2, -size);
    return engine::DOLocalMoveX(transform2, 0, DURATION_MOVE).OnComplete([transform2, done = std::move(done)] {
        // Here the incoming picture goes last among its siblings, matching its new place at the
        // front of the controller's list.
        transform2->SetAsLastSibling();
        if (done) done();
    });
}

void AnimationTween::ArrowMove(engine::Transform* transform, int index)
{
    const float quarter = float(engine::Screen::Width() / 4);
    if (index != 0 && index != 1) return;
    // Index 1 enters from the right and 0 from the left: on a 1600 wide screen from 400 or -400.
    SetLocalX(transform, index == 1 ? quarter : -quarter);
    engine::DOLocalMoveX(transform, 0, PuzzleKit::AnimationTween::ALPHA_DURATION);
}

void AnimationTween::ArrowMoveBack(engine::Transform* transform, int index)
{
    const float half = float(engine::Screen::Width() / 2);
    if (index != 0 && index != 1) return;
    engine::DOLocalMoveX(transform, index == 1 ? half : -half, PuzzleKit::AnimationTween::ALPHA_DURATION);
}

engine::Sequence AnimationTween::AlphaAppearDisappear(engine::CanvasGroup* canvasGroup)
{
    // Two fades of 0.5 seconds, so the flash is over after one second.
    return engine::Sequence::Create()
        .Append(engine::DOFade(canvasGroup, PuzzleKit::AnimationTween::ALPHA_APPEAR, ALPHA_DURATION_DISAPPEAR))
        .Append(engine::DOFade(canvasGroup, PuzzleKit::AnimationTween::ALPHA_DISAPPEAR, ALPHA_DURATION_DISAPPEAR));
}

engine::Sequence AnimationTween::ItemUpDown(engine::Transform* transform)
{
    // 1.0 * 10 / 100 + 1.0 gives a peak of 1.1, and the pulse takes 0.6 seconds in all.
    return engine::Sequence::Create()
        .Append(engine::DOScale(transform, CalculatScale(SCALE, 10), UP_DONW_DURATION))
        .Append(engine::DOScale(transform, SCALE, UP_DONW_DURATION));
}

} // namespace GameContents::PoradinCompany_puzzles_0c2ee040
