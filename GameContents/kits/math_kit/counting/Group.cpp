/*
 * Drives a group of countable objects through one drag. Pick-up resets and pauses the hint timer,
 * speaks the group's number, resets the count and hides the outlines; a wrong drop or the start of
 * the way home shows the outlines again. A right drop asks the lesson to block raycasts, and the
 * end of its snap starts the level's finish. The lesson and the hints are looked up at each use
 * and left out when absent, and calls that go to the whole bundle pass over null entries.
 */
#include "GameContents/kits/math_kit/counting/Group.h"

#include "GameContents/kits/lesson_template/drag/PieceHandlers.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/math_kit/core/PopAppear.h"
#include "GameContents/kits/math_kit/core/Settings.h"
#include "GameContents/kits/math_kit/counting/CountTracker.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::MathKit {

using LessonTemplate::HintsManager;
using LessonTemplate::SoundManager;

void Group::PopAppear(std::function<void()> finishCallback)
{
    MathKit::PopAppear(this, std::move(finishCallback));
}

void Group::SetAsMovableGroup()
{
    for (const auto& o : _singleObjects)
        if (o) o->DisableRaycas();
}

void Group::MakeMyObjectsInteractable(bool reset)
{
    // Without reset, objects that were already counted take taps again but stay dim; with it they
    // also fade back to full.
    for (const auto& o : _singleObjects) {
        if (!o) continue;
        o->SetInteractable(true);
        if (reset) o->FadeMax();
    }
}

void Group::ShowOutlines()
{
    for (const auto& o : _singleObjects)
        if (o) o->EnableOutline();
}

void Group::HideOtlines()
{
    for (const auto& o : _singleObjects)
        if (o) o->DisableOutline();
}

engine::Routine Group::PlayMySoundCrtn()
{
    // One flag guards the whole length of the clip, so picking the group up again while its number
    // is spoken starts no second voice.
    if (_mySoundPlaying) co_return;
    _mySoundPlaying = true;
    auto* sounds = LessonTemplate::Sounds::General();
    auto clip = sounds ? sounds->GetNumberSound(_myNumber) : nullptr;
    SoundManager::Play(clip);
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip)};
    _mySoundPlaying = false;
}

void Group::SetMyObjectsScaleEd()
{
    const float s = _singleObjectsStandardScale;
    for (const auto& o : _singleObjects)
        if (o) o->GetTransform()->SetLocalScale({s, s, s});
}

void Group::SetSingleObjectsEd(std::vector<engine::Ref<SingleObject>> sobjList)
{
    _singleObjects = std::move(sobjList);
    // The number is the length of the list, null entries included: five entries make the group
    // stand for 5.
    _myNumber = int(_singleObjects.size());
}

void Group::OnSeletHandler()
{
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    auto* sounds = LessonTemplate::Sounds::General();
    SoundManager::Play(sounds ? sounds->Select() : nullptr);
    StartRoutine(PlayMySoundCrtn());
    if (auto* lesson = ICountingLesson::Current()) lesson->ResetCountRelated();
    HideOtlines();
    // A new pick-up zooms on from the scale the last one reached.
    if (_selectZoomTween.IsActive()) _selectZoomTween.Kill();
    auto* settings = Settings::Inst();
    // Without settings only the zoom is dropped; the sounds, the count reset and the outlines are
    // already handled above.
    if (!settings || !settings->Group) return;
    const auto& se = *settings->Group;
    // The tween may end after the group is gone, so the callback holds a Ref and tests it before
    // use.
    engine::Ref<Group> self = this;
    const float half = se.ZoomHalfTime();
    // With ZoomPerc 0.1 and a half time of 0.2, the scale goes to 1.1 in 0.2 seconds and then back
    // to 1 in another 0.2.
    _selectZoomTween = engine::DOScale(GetTransform(), 1 + se.ZoomPerc(), half)
                           .SetEase(se.ZoomEease())
                           .OnComplete([self, half] {
                               if (self) engine::DOScale(self->GetTransform(), 1.0f, half);
                           });
}

void Group::OnMovedToPositionHandler()
{
    if (auto* lesson = ICountingLesson::Current()) lesson->AskToUnpauseHintTimer();
}

void Group::OnBeginMoveToInitialPositionHandler()
{
    if (auto* lesson = ICountingLesson::Current()) lesson->AskToUnpauseHintTimer();
    ShowOutlines();
}

void Group::OnBeginSnapHandler(LessonTemplate::ICheckableAgainst*, bool isCorrect)
{
    auto* sounds = LessonTemplate::Sounds::General();
    if (!isCorrect) {
        ShowOutlines();
        SoundManager::Play(sounds ? sounds->Disapprove() : nullptr);
        // Hints stay paused here; the handler for the start of the way home asks the lesson to
        // unpause them.
        return;
    }
    if (_selectZoomTween.IsActive()) _selectZoomTween.Kill();
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown();
        hints->ResetHintTimerAndPause();
    }
    SoundManager::Play(sounds ? sounds->ObjectPut() : nullptr);
    if (auto* lesson = ICountingLesson::Current()) lesson->BlockRaycasts();
    if (InMo) InMo->PlayCorrectAnim();
}

void Group::OnEndSnapHandler(LessonTemplate::ICheckableAgainst*, bool isCorrect)
{
    // The level finishes from the end of the snap, not its beginning, so the group is in place
    // first.
    if (!isCorrect) return;
    if (auto* lesson = ICountingLesson::Current()) lesson->StartFinishLevel();
}

} // namespace GameContents::MathKit
