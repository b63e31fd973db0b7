/*
 * Turns the first touch of an item into one counted catch. The touch locks the item and queues
 * Catch, which plays the first sound and starts the move to the centre and the fade side by side.
 * Only the end of the move tells the controller, so the gauge steps on arrival.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/Item.h"

#include "GameContents/kits/puzzle_kit/AnimationTween.h"

#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/AnimationTween.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/GameController.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"

namespace GameContents::PoradinCompany_puzzles_7c563b06 {

void Item::Start()
{
    canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>();
    interactable = true;
}

void Item::OnPointerEnter(engine::PointerEventData&)
{
    if (!interactable) return;
    // Cleared before the catch is queued, so a second touch cannot count the item again.
    interactable = false;
    engine::Sequence::Create().AppendCallback([this] { Catch(); }).SetLink(GetSceneObject());
}

void Item::Catch()
{
    if (auto* player = audioPlayer.Get()) player->Play1Clip(itemSound.getClip, itemSound.volume);
    auto* t = GetTransform();
    // Without a centre the item moves to where it already is, so the move still completes and the
    // catch still counts.
    const engine::Vector3 to = center ? center->GetTransform()->Position() : t->Position();
    AnimationTween::ItemMoveCenter(t, to).SetLink(GetSceneObject()).OnComplete([this] {
        if (auto* controller = gameController.Get()) {
            ++controller->Index;
            controller->EventItem.Invoke();
        }
        if (auto* player = audioPlayer.Get()) player->Play2Clip(itemSound.fillClip, itemSound.volume);
    });
    if (auto* group = canvasGroup.Get()) PuzzleKit::AnimationTween::AlphaDisappearSlowly(group).SetLink(GetSceneObject());
}

} // namespace GameContents::PoradinCompany_puzzles_7c563b06
