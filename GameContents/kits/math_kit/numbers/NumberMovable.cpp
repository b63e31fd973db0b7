/*
 * Gives a dragged number its sounds, scaling and drop result, in two modes chosen by
 * _growsWhenHeld. An ordinary number pulses once and says its own sound when selected. A shelf
 * copy grows to full size when selected and shrinks again on its way back. Both modes share
 * _selectionScaleTween, which is killed before a new selection tween starts, and both report a
 * correct drop to the current equation lesson.
 */
#include "GameContents/kits/math_kit/numbers/NumberMovable.h"

#include "GameContents/kits/lesson_template/drag/PieceHandlers.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/math_kit/core/EquationLesson.h"
#include "GameContents/kits/math_kit/core/Settings.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace GameContents::MathKit {

using LessonTemplate::HintsManager;
using LessonTemplate::SoundManager;

void NumberMovable::Start()
{
    // The shelf scale must be set before _baseScale is read: a shelf copy with the default factor
    // records 0.93, while an ordinary number records whatever scale it was placed with.
    if (_growsWhenHeld) GetTransform()->SetLocalScale({_scaleForShelfMult, _scaleForShelfMult, _scaleForShelfMult});
    _baseScale = GetTransform()->LocalScale().x;
    WiredPiece::Start();
}

void NumberMovable::SetColors(engine::Color insideColor, engine::Color outlineColor)
{
    if (_myImage) _myImage->SetColor(insideColor);
    if (_myOutlineImg) _myOutlineImg->SetColor(outlineColor);
}

engine::Color NumberMovable::GetInsideColor() const
{
    return _myImage ? _myImage->Color() : engine::Color::White();
}

engine::Color NumberMovable::GetOutlineColor() const
{
    return _myOutlineImg ? _myOutlineImg->Color() : engine::Color::White();
}

// Plays the number's own sound and holds _soundBeingPlayed for the length of the clip. A selection
// within that time returns at once, so the sound neither overlaps itself nor queues up.
engine::Routine NumberMovable::PlayMySoundCrtn()
{
    if (_soundBeingPlayed) co_return;
    _soundBeingPlayed = true;
    SoundManager::Play(_mySound);
    co_await engine::WaitForSeconds{engine::ClipSeconds(_mySound)};
    _soundBeingPlayed = false;
}

void NumberMovable::ScaleTo(float scale)
{
    // Two live tweens would pull the same scale in different directions, so the old one goes
    // first. Without settings the duration is 0.
    if (_selectionScaleTween.IsActive()) _selectionScaleTween.Kill();
    auto* settings = Settings::Inst();
    _selectionScaleTween = engine::DOScale(GetTransform(), scale, settings && settings->Nm ? settings->Nm->SelectScaleTime() : 0.0f);
}

void NumberMovable::OnSeletHandler()
{
    if (_growsWhenHeld) {
        if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
        LessonTemplate::Sounds::PlayGeneral(&LessonTemplate::SoundsGen::Select);
        ScaleTo(1);
        return;
    }
    LessonTemplate::Sounds::PlayGeneral(&LessonTemplate::SoundsGen::Select);
    StartRoutine(PlayMySoundCrtn());
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    // A new selection stops the last pulse where it stands.
    if (_selectionScaleTween.IsActive()) _selectionScaleTween.Kill();
    auto* settings = Settings::Inst();
    // Sounds and the hint reset are already done here, so missing settings cost only the pulse.
    if (!settings || !settings->Nm) return;
    // The configured time covers the way out and back: 0.4 s gives 0.2 s each way.
    const float half = settings->Nm->SelectScaleTime() * 0.5f;
    engine::Ref<NumberMovable> self = this;
    // The target is built from _baseScale and not from the current scale, so quick repeated
    // selections don't add up. With base 1 and factor 1.2, a pulse cut off at 1.1 still aims for
    // 1.2, not 1.32. The callback tests self because the number may be gone by the time the first
    // half ends.
    _selectionScaleTween = engine::DOScale(GetTransform(), _baseScale * settings->Nm->SelectScalePerc(), half)
                               .SetEase(settings->Nm->SelectEase())
                               .OnComplete([self, half] {
                                   if (self) engine::DOScale(self->GetTransform(), self->_baseScale, half);
                               });
}

void NumberMovable::OnBeginMoveToInitialPositionHandler()
{
    if (auto* lesson = IEquationLesson::Current()) lesson->AskForHintUnpause();
    if (_growsWhenHeld) ScaleTo(_scaleForShelfMult);
}

void NumberMovable::OnBeginSnapHandler(LessonTemplate::ICheckableAgainst*, bool isCorrect)
{
    // A wrong drop stays silent at this stage; its sound comes in OnEndSnapHandler.
    if (!isCorrect) return;
    LessonTemplate::Sounds::PlayGeneral(&LessonTemplate::SoundsGen::ObjectPut);
    if (InMo) InMo->PlayCorrectAnim();
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown(GetSceneObject());
        hints->ResetHintTimerAndPause();
    }
}

void NumberMovable::OnEndSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect)
{
    if (!isCorrect) {
        LessonTemplate::Sounds::PlayGeneral(&LessonTemplate::SoundsGen::Disapprove);
        return;
    }
    // The answered number takes no more touches.
    GetSceneObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    if (auto* lesson = IEquationLesson::Current()) lesson->CorrectAnswerFound(ca, this);
}

} // namespace GameContents::MathKit
