/*
 * Answers each stage of a card's drag with sound, animation, hint timing and input locking.
 * Picking the card up pauses the hint timer, and starting the way back to the initial position
 * unpauses it. Touches are blocked through the current lesson when a snap begins and given back
 * once the card has moved into position. A correct drop fixes the card to its target and then
 * tells the lesson.
 */
#include "GameContents/kits/math_kit/numbers/NumberCard.h"

#include "GameContents/kits/lesson_template/drag/PieceHandlers.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace GameContents::MathKit {

using LessonTemplate::HintsManager;

void NumberCard::SelectAnim()
{
    auto* t = GetTransform();
    auto sequence = engine::Sequence::Create();
    // The appended steps run one after the other, 0.4 s in all. Both targets are absolute, so the
    // pulse ends at scale 1 whatever scale the card had before.
    sequence.Append(engine::DOScale(t, 1.05f, 0.2f).SetEase(engine::Ease::InSine));
    sequence.Append(engine::DOScale(t, 1.0f, 0.2f));
}

void NumberCard::SetColors(engine::Color insideColor)
{
    if (_myImage) _myImage->SetColor(insideColor);
}

void NumberCard::OnSeletHandler()
{
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    LessonTemplate::Sounds::PlayGeneral(&LessonTemplate::SoundsGen::Select);
    SelectAnim();
}

void NumberCard::OnBeginSnapHandler(LessonTemplate::ICheckableAgainst*, bool isCorrect)
{
    // Blocking comes before the correctness test, so a wrong drop locks input too.
    if (auto* lesson = INumberCardLesson::Current()) lesson->BlockAllRaycastFromUser();
    if (!isCorrect) return;
    if (InMo) InMo->PlayCorrectAnim();
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown(nullptr);
        hints->ResetHintTimerAndPause();
    }
}

void NumberCard::OnEndSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect)
{
    if (!isCorrect) {
        LessonTemplate::Sounds::PlayGeneral(&LessonTemplate::SoundsGen::Disapprove);
        return;
    }
    // In the gap the card takes no more touches.
    auto* group = GetSceneObject()->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    // The flag and the new parent are set before the lesson is told, so CorrectAnswerFound finds
    // the card already in its final state.
    IsDone = true;
    if (ca && ca->MySceneObject()) GetTransform()->SetParent(ca->MySceneObject()->GetTransform(), true);
    if (auto* lesson = INumberCardLesson::Current()) lesson->CorrectAnswerFound();
}

void NumberCard::OnBeginMoveToInitialPositionHandler()
{
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
}

void NumberCard::OnMovedToPositionHandler()
{
    if (auto* lesson = INumberCardLesson::Current()) lesson->UnblockAllRaycastFromUser();
}

} // namespace GameContents::MathKit
