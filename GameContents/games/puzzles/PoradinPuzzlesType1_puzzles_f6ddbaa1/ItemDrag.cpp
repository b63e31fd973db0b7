/*
 * Answers the touches on a piece and settles where it ends. CheckMove is the centre: a Slot calls
 * it as soon as the piece enters its own slot, and Dropped calls it too. It reads inSlot, which
 * Slot::OnPointerEnter sets, and clears it after use so the next drag starts unset. interactable
 * is false while a wrong piece returns, and stays false once a piece is taken.
 */
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/ItemDrag.h"

#include "GameContents/kits/puzzle_kit/AnimationTween.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1 {

using PuzzleKit::AnimationTween;

void ItemDrag::Init(GameController* controller, PuzzleKit::AudioPlayer* player)
{
    gameController = controller;
    audioPlayer = player;
    interactable = true;
    inSlot.reset();
}

void ItemDrag::Play(const engine::AudioClipPtr& clip)
{
    if (auto* player = audioPlayer.Get()) player->PlayClip(clip, objectSound.volume);
}

void ItemDrag::ArmHint()
{
    if (auto* controller = gameController.Get()) controller->InitHint();
}

void ItemDrag::ApperObjectSound() { Play(objectSound.apperClip); }

void ItemDrag::OnPointerDown(engine::PointerEventData&)
{
    if (!interactable) return;
    // A return still running would otherwise pull against the press.
    engine::DOKill(GetTransform());
    AnimationTween::TapItemDown(GetTransform());
    Play(objectSound.getClip);
}

void ItemDrag::OnPointerUp(engine::PointerEventData&)
{
    if (!interactable) return;
    AnimationTween::TapItemUp(GetTransform());
}

void ItemDrag::CarryBegins()
{
    if (auto* place = GetTransform()->Parent()) place->SetAsLastSibling();
}

void ItemDrag::Carry(engine::PointerEventData& eventData)
{
    auto* t = GetTransform();
    t->SetPosition(t->Position() + engine::Vector3(eventData.delta.x, eventData.delta.y, 0));
    if (auto* controller = gameController.Get()) controller->InitStopHint();
}

void ItemDrag::CheckMove()
{
    auto* t = GetTransform();
    // Local zero is the parent's centre: the start place, or the slot once the piece is taken, so
    // a drop after the taking still ends in the slot.
    if (!inSlot) {
        AnimationTween::MoveBackTransform(t, engine::Vector3(0, 0, 0));
        ArmHint();
        return;
    }
    if (!*inSlot) {
        if (interactable) {
            interactable = false;
            Play(objectSound.putWrongClip);
            AnimationTween::RotationBackTransform(t).SetLink(GetSceneObject()).OnComplete([this] { interactable = true; });
        }
        inSlot.reset();
        ArmHint();
        return;
    }
    if (!interactable) return;
    // Set before the event, so a second call cannot count the piece twice.
    interactable = false;
    engine::Sequence::Create()
        .Append(AnimationTween::TapItemUpMove(t))
        .Append(AnimationTween::MoveTransform(t, engine::Vector3(0, 0, 0)))
        .Append(AnimationTween::TapItemUp(t));
    Play(objectSound.putClip);
    eventItem.Invoke(id);
    inSlot.reset();
}

// The returned sequence ends with the growth; the shrink and the fades are started by its last
// callback and run on their own.
engine::Sequence ItemDrag::WinAnimation()
{
    auto* t = GetTransform();
    engine::Ref<engine::CanvasGroup> shadowGroup = canvasGroupShadow, line = canvasGroupLine;
    return engine::Sequence::Create()
        .AppendCallback([t] {
            if (auto* slot = t->Parent()) slot->SetAsLastSibling();
        })
        .Append(engine::DOScale(t, AnimationTween::CalculatScale(1, AnimationTween::WIN_PERCENT),
                                AnimationTween::UP_DONW_DURATION))
        .AppendCallback([t, shadowGroup, line] {
            engine::DOScale(t, AnimationTween::TAP_SCALE, AnimationTween::UP_DONW_DURATION);
            if (shadowGroup) engine::DOFade(shadowGroup, 0.0f, AnimationTween::UP_DONW_DURATION);
            if (line) engine::DOFade(line, 0.0f, AnimationTween::UP_DONW_DURATION);
        })
        .SetLink(GetSceneObject());
}

} // namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1
