#pragma once
#include "GameContents/kits/puzzle_kit/PuzzleKitForm.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace engine {
class CanvasGroup;
}

namespace GameContents::PuzzleKit {

// The puzzle modules' shared tween recipes; the form picks the values its copy uses.
class AnimationTween {
public:
    static constexpr float TAP_DURATION = 0.1f;
    static constexpr float TAP_SCALE = 1.0f;
    static constexpr float TAP_PERCENT = 5.0f;
    static constexpr float WIN_PERCENT = 7.0f;
    static constexpr float MOVE_DURATION = 0.2f;
    static constexpr float MOVE_START_ANIM_DURATION = 1.0f;
    static constexpr float ALPHA_APPEAR = 1;
    static constexpr float ALPHA_DISAPPEAR = 0;
    static constexpr float ALPHA_DURATION = 1.0f;
    static constexpr float ALPHA_DISAPPEAR_DURATION = 0.3f;
    static constexpr float UP_DONW_DURATION = 0.3f;
    static constexpr float MOVE_ITEM_DURATION = 0.5f;
    static constexpr float FINISH_DURATION = 1.0f;

    static float CalculatScale(float index, float precent) { return index * precent / 100 + index; }

    static engine::Tween TapItemDown(engine::Transform* transform, PuzzleKitForm form = PuzzleKitForm::DragPuzzle);
    static engine::Tween TapItemUp(engine::Transform* transform);
    static engine::Tween TapItemUpMove(engine::Transform* transform, PuzzleKitForm form = PuzzleKitForm::DragPuzzle);
    static engine::Tween MoveTransform(engine::Transform* transform, engine::Vector3 position);
    static engine::Tween MoveBackTransform(engine::Transform* transform, engine::Vector3 position,
                                           PuzzleKitForm form = PuzzleKitForm::DragPuzzle);
    static engine::Tween AlphaAppear(engine::CanvasGroup* canvasGroup);
    static engine::Tween AlphaDisappear(engine::CanvasGroup* canvasGroup);
    // The mix and catch puzzles' fade out: to nothing over ALPHA_DURATION.
    static engine::Tween AlphaDisappearSlowly(engine::CanvasGroup* canvasGroup);
    // Puts the piece at once at an offset from where it stands (by its start place's index) and
    // returns its 1 s flight back; an empty handle for an index with no fly-in.
    static engine::Tween StartAnimations(engine::Transform* transform, int index, bool doublePuzzle);
    // The offset of that fly-in on the current screen; none for an index with no fly-in.
    static std::optional<engine::Vector3> StartOffset(int index, bool doublePuzzle);
    // The wrong drop's shake (20, -20, 0 degrees) and the ease back to the local origin.
    static engine::Sequence RotationBackTransform(engine::Transform* transform,
                                                  PuzzleKitForm form = PuzzleKitForm::DragPuzzle);
    // A pulse: up by WIN_PERCENT, then back to 1.
    static engine::Tween ItemUpDown(engine::Transform* transform);
    // The finished picture tips and falls out of view.
    static engine::Sequence OutputItem(engine::Transform* transform);
    // A dealt piece slides to its place's centre.
    static engine::Tween MoveItemTransform(engine::Transform* transform, engine::Vector3 position);
    // The finished board goes to its parent's origin while the panel leaves to the right, at
    // twice the screen's width.
    static engine::Sequence FinisGame(engine::Transform* board, engine::Transform* panel);
};

} // namespace GameContents::PuzzleKit
