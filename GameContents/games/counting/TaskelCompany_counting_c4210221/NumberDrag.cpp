/*
 * Runs a number card from its flight in to its drop. The card accepts input once it has landed,
 * then breathes in an endless scale loop until a carry kills its tweens. What a drop does depends
 * on two flags that NumberSlot sets: isTouched leaves the card in the slot, isWrong sends it
 * through the wiggle and the lock, and with neither it simply flies home.
 */
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/NumberDrag.h"

#include "GameContents/kits/counting_kit/NumberName.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::TaskelCompany_counting_c4210221 {

void NumberDrag::Start()
{
    if (!hintDragController)
        hintDragController = engine::SceneObject::FindObjectOfType<CountingKit::HintDragController>();
    if (!gameController) gameController = engine::SceneObject::FindObjectOfType<FruitController>();
    seconds = 0.1f;
    canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>();
    interactable = false;
    if (soundController) soundController->PlayAppearance(0);
    engine::DOLocalMove(GetTransform(), destination, 1.0f).SetEase(engine::Ease::OutBounce).OnComplete([this] {
        interactable = true;
        TurnOnLoop();
    });
}

void NumberDrag::TurnOnLoop()
{
    isLoopOn = true;
    auto* t = GetTransform();
    // The first half second grows the card to 1.05; only then does the yoyo start, so it swings
    // between 1.05 and 1 without a jump.
    engine::DOScale(t, engine::Vector3(1.05f, 1.05f, 0), 0.5f).OnComplete([t] {
        engine::DOScale(t, engine::Vector3(1, 1, 0), 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    });
}

engine::Image* NumberDrag::Face() const
{
    auto* t = GetTransform();
    return t->ChildCount() > 0 ? t->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
}

void NumberDrag::SpeakNumber()
{
    auto* face = Face();
    // The number is read from the face's current picture, so speech follows whatever the
    // controller has drawn there; a face showing 7 plays index 6.
    auto number = CountingKit::NumberNamed(face ? face->GetSprite() : nullptr, "NumberDrag");
    if (number && soundController) soundController->PlayNumber(*number - 1);
}

void NumberDrag::OnPointerDown(engine::PointerEventData& eventData)
{
    if (hintDragController) hintDragController->StopHint();
    Grasp(eventData);
    // Home is the landing place, not the card's position at the press, so a card caught in flight
    // still returns to its proper spot.
    startPos = engine::Vector2(destination.x, destination.y);
    GetTransform()->SetAsLastSibling();
    const bool voiceFree = !soundController || !soundController->VoicePlaying();
    if (interactable && (voiceFree || (row && row->pressSpeaksWhileVoicePlays))) {
        engine::DOScale(GetTransform(), engine::Vector3(1.05f, 1.05f, 0), seconds);
        SpeakNumber();
    }
}

void NumberDrag::OnPointerUp(engine::PointerEventData&)
{
    if (gameController) gameController->InitDragHelper();
}

void NumberDrag::CarryBegins()
{
    if (row && row->pressSpeaksWhileVoicePlays) SpeakNumber();
}

void NumberDrag::Carry(engine::PointerEventData& eventData)
{
    // A flight home or breath still running would pull against the finger, so the card's tweens
    // end before it follows.
    engine::DOKill(GetTransform(), true);
    FollowGrasp(eventData);
}

void NumberDrag::Dropped()
{
    // The slot has already adopted this card, and flying home would tear it out again.
    if (isTouched) return;
    const engine::Vector3 home(startPos.x, startPos.y, 0);
    if (!isWrong) {
        // The carry killed the breathing, so it has to be started anew.
        TurnOnLoop();
        engine::DOLocalMove(GetTransform(), home, 0.5f);
        return;
    }
    interactable = false;
    SetEnabled(false);
    WiggleHome().OnComplete([this] {
        isWrong = false;
        if (auto* face = Face()) engine::DOFade(face, 1.0f, 0.1f);
    });
    // The lock runs on its own timer beside the wiggle; isWrong is cleared by the wiggle's end,
    // input comes back with the timer.
    StartRoutine(TurnOnInteractable());
}

engine::Routine NumberDrag::TurnOnInteractable()
{
    co_await engine::WaitForSeconds{kWrongLock};
    TurnOnLoop();
    SetEnabled(true);
    interactable = true;
}

} // namespace GameContents::TaskelCompany_counting_c4210221
