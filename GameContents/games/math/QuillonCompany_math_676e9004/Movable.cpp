/*
 * Turns the drag events of InMo into a character's sounds, animation, size and hint timing. Start
 * records the shelf size, subscribes and leaves the character locked until GameMain enables it.
 * Picking it up makes it grow, the way back shrinks it, and a right snap hands control to
 * GameMain. _isInFreeMove is raised by the handlers that begin a move, and GameMain waits for it
 * to drop before it rebuilds the shelf.
 */
#include "GameContents/games/math/QuillonCompany_math_676e9004/Movable.h"

#include "GameContents/games/math/QuillonCompany_math_676e9004/GameMain.h"
#include "GameContents/games/math/QuillonCompany_math_676e9004/Podium.h"
#include "GameContents/kits/lesson_template/drag/ShapeMover.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::QuillonCompany_math_676e9004 {

using LessonTemplate::HintsManager;

void Movable::Start()
{
    _isInFreeMove = false;
    // The x scale stands for all axes, so the shelf scale is expected to be uniform;
    // ZoomTo(_baseScale) brings it back.
    _baseScale = GetTransform()->LocalScale().x;
    Subscribe(true);
    DisabelButton();
}

void Movable::OnDestroy()
{
    if (_subscribed) Subscribe(false);
}

void Movable::Subscribe(bool add)
{
    // Without InMo the _subscribed flag stays false, and OnDestroy then has nothing to remove.
    if (!InMo) return;
    auto& m = *InMo;
    if (add) {
        m.OnSelect.Add(this, &Movable::OnSeletHandler);
        m.OnDeselect.Add(this, &Movable::OnDeselectHandler);
        m.OnBeginMoveToInitialPosition.Add(this, &Movable::OnBeginMoveToInitialPositionHandler);
        m.OnMovedToInitialPosition.Add(this, &Movable::OnMovedToInitialPositionHandler);
        m.OnBeginSnap.Add(this, &Movable::OnBeginSnapHandler);
        m.OnEndSnap.Add(this, &Movable::OnEndSnapHandler);
    } else {
        // Mirrors the list above: a handler added there must be removed here, or the event would
        // keep pointing at a destroyed character.
        m.OnSelect.Remove(this, &Movable::OnSeletHandler);
        m.OnDeselect.Remove(this, &Movable::OnDeselectHandler);
        m.OnBeginMoveToInitialPosition.Remove(this, &Movable::OnBeginMoveToInitialPositionHandler);
        m.OnMovedToInitialPosition.Remove(this, &Movable::OnMovedToInitialPositionHandler);
        m.OnBeginSnap.Remove(this, &Movable::OnBeginSnapHandler);
        m.OnEndSnap.Remove(this, &Movable::OnEndSnapHandler);
    }
    _subscribed = add;
}

void Movable::PlayMySound() { LessonTemplate::SoundManager::Play(_mySound); }

void Movable::EnableButton()
{
    if (auto* mover = GetComponent<LessonTemplate::ShapeMover>()) mover->SetEnabled(true);
    if (InMo) InMo->SetInteractable(true);
}

void Movable::DisabelButton()
{
    if (auto* mover = GetComponent<LessonTemplate::ShapeMover>()) mover->SetEnabled(false);
    if (InMo) InMo->SetInteractable(false);
}

void Movable::PlayAnimation(const std::string& name, bool loop)
{
    if (!_skeletonG || name.empty()) return;
    if (auto* state = _skeletonG->GetAnimationState()) state->SetAnimation(0, name, loop);
}

void Movable::ZoomTo(float scale)
{
    // A character dropped while still growing has a tween running; two at once would pull the
    // scale both ways.
    _selectScaleTween.Kill();
    auto* settings = Settings::Inst();
    auto zoom = settings ? settings->Movable : nullptr;
    _selectScaleTween = engine::DOScale(GetTransform(), scale, zoom ? zoom->ZoomToNormalTime() : 0.0f)
                            .SetEase(zoom ? zoom->ZoomToNormalEase() : engine::Ease::Unset);
}

void Movable::OnSeletHandler()
{
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    PlayAnimation(_dragAN, true);
    LessonTemplate::Sounds::PlayGeneral(&LessonTemplate::SoundsGen::Select);
    ZoomTo(1);
}

void Movable::OnBeginMoveToInitialPositionHandler()
{
    _isInFreeMove = true;
    ZoomTo(_baseScale);
    // While the task voice still plays the timer stays paused, and EnableCharacters resumes it at
    // the end.
    auto* gm = GameMain::Inst();
    if (gm && gm->TaskSoundPlayed())
        if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
}

void Movable::OnMovedToInitialPositionHandler()
{
    _isInFreeMove = false;
    if (_skeletonG)
        if (auto* state = _skeletonG->GetAnimationState()) state->SetTimeScale(1);
    PlayAnimation(_idleAN, true);
}

void Movable::OnBeginSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect)
{
    // Raised for a wrong drop too; there OnEndSnapHandler leaves it up and
    // OnMovedToInitialPositionHandler lowers it at home.
    _isInFreeMove = true;
    if (!isCorrect) return;
    LessonTemplate::Sounds::PlayGeneral(&LessonTemplate::SoundsGen::ObjectPut);
    // GameMain is told as the snap begins, so the number is spoken during the landing.
    if (auto* gm = GameMain::Inst()) gm->CorrectAnswerFound(this, dynamic_cast<Podium*>(ca));
}

void Movable::OnEndSnapHandler(LessonTemplate::ICheckableAgainst*, bool isCorrect)
{
    if (!isCorrect) {
        LessonTemplate::Sounds::PlayGeneral(&LessonTemplate::SoundsGen::Disapprove);
        return;
    }
    // Comes before the returns below: a character without a skeleton would otherwise keep
    // CorrectAnswerCrtn waiting for good.
    _isInFreeMove = false;
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown(nullptr);
        hints->ResetHintTimerAndPause();
    }
    if (!_skeletonG || _funAN.empty()) return;
    auto* state = _skeletonG->GetAnimationState();
    if (!state) return;
    auto entry = state->SetAnimation(0, _funAN, false);
    engine::Ref<Movable> self = this;
    // Joy once, then idle on the podium.
    if (entry) entry->OnComplete().Add([self](engine::TrackEntry*) {
        if (self) self->PlayAnimation(self->_idleAN, true);
    });
}

} // namespace GameContents::QuillonCompany_math_676e9004
