/*
 * Runs the lock, the two clouds and their holes as stations driven by the module's channels. A
 * start channel slides a piece to its resting height, a drag moves it vertically, and letting go
 * early asks for a hint and slides it back. The lock finishes by height during the drag, while a
 * cloud finishes when its hole calls Finish. The shared finish flag then stops further moves and
 * slides back. The orange cloud also waits for OnFlyBee before it can be dragged.
 */
#include "GameContents/games/quest/MirrawenCompany_quest_8c068137/Stations.h"

#include "GameContents/games/quest/MirrawenCompany_quest_8c068137/Events.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::MirrawenCompany_quest_8c068137 {

using Quests::CanvasDelta;
using Quests::Listen;
using Quests::PlayOnce;
using Quests::TakeTouches;

// --- the lock

void LockController::Wire(bool on)
{
    Listen(&Events::OnQuestFirstStart, this, &LockController::MoveDown, on);
    Listen(&Events::OnTaskFirst, this, &LockController::Ready, on);
}

void LockController::MoveDown()
{
    auto* lock = rectTransform.Get();
    if (!lock || slide.Held()) return;
    slide.Begin().Append(engine::DOMoveY(lock, distance, speed)).SetLink(GetSceneObject());
}

void LockController::OnBeginDrag(engine::PointerEventData&)
{
    // The slide goes first; left running, it would keep writing the height against the drag.
    slide.Drop(nullptr);
    Events::OnHelpReset.Invoke();
    PlayOnce(audioSource, touch);
}

void LockController::OnDrag(engine::PointerEventData& eventData)
{
    if (finish) return;
    // Only the height follows the pointer; the zero keeps the lock on its vertical line.
    Quests::MoveAnchored(rectTransform.Get(), {0, CanvasDelta(eventData, canvas).y});
    auto* lock = rectTransform.Get();
    // Compared widened: the single-precision value nearest the height already opens it.
    if (!lock || double(lock->Position().y) <= kOpen) return;
    // Set before the channels fire, so later moves of this drag return early and OnEndDrag neither
    // asks for the hint nor slides the lock back.
    finish = true;
    PlayOnce(audioSource, finishsound);
    Events::OnQuestFirstFinish.Invoke();
    Events::OnHelpStop.Invoke();
    Invoke("SoundCool", kCoolDelay);
}

void LockController::OnEndDrag(engine::PointerEventData&)
{
    if (finish) return;
    Events::OnHelpDragUp.Invoke();
    Events::OnHelpReset.Invoke();
    MoveDown();
}

// --- the clouds

void CloudController::Slide()
{
    auto* cloud = Slid();
    if (!cloud) return;
    slide.Begin().Append(engine::DOMoveY(cloud, distance, speed)).OnComplete([this] { Settled(); }).SetLink(GetSceneObject());
}

void CloudController::OnBeginDrag(engine::PointerEventData&)
{
    slide.Drop(nullptr);
    // With touches off, the dragged cloud does not cover the hole from the pointer at the drop.
    TakeTouches(canvasGroup, false);
    PlayOnce(audioSource, tuoch);
    Events::OnHelpReset.Invoke();
}

void CloudController::OnDrag(engine::PointerEventData& eventData)
{
    // The height is tested before the step, so one step may pass kTop: from 1.5 a step of 1.5 is
    // allowed and gives 3.0, and the next is refused.
    if (!Moves()) return;
    auto* cloud = rectTransform.Get();
    // At the top the cloud stays for the rest of the drag.
    if (cloud && double(cloud->Position().y) < kTop) Quests::MoveAnchored(rectTransform.Get(), {0, CanvasDelta(eventData, canvas).y});
}

// A cloud docks once; a later drop on its hole changes nothing.
void CloudController::Finish(engine::Transform* hole)
{
    if (finish) return;
    // The drop arrives before OnEndDrag, which must find this set or it would send the docking
    // cloud back.
    finish = true;
    // NextQuest waits for the dock to end, so the help stops before the quest is reported
    // finished.
    DockThen(Slid(), hole, kDockTime, [this] { NextQuest(); });
    PlayOnce(audioSource, soundFinish);
    Invoke("SoundCool", CoolDelay());
    Events::OnHelpStop.Invoke();
}

void PinkCloudController::Wire(bool on)
{
    Listen(&Events::OnQuestSecondStart, this, &PinkCloudController::MoveDown, on);
    // This channel carries the hole as an argument, which Finish needs to know where to dock.
    if (on) Events::OnHoleFirstDone.AddListener(this, &PinkCloudController::Finish);
    else Events::OnHoleFirstDone.RemoveListener(this, &PinkCloudController::Finish);
}

void PinkCloudController::Yoyo()
{
    // Reached through Settled when the slide ends; a cloud docked by then keeps its touches off.
    if (!finish) TakeTouches(canvasGroup, true);
}

void PinkCloudController::OnEndDrag(engine::PointerEventData&)
{
    if (finish) return;
    TakeTouches(canvasGroup, true);
    Events::OnHelpDragDownPink.Invoke();
    MoveDown();
}

void PinkCloudController::NextQuest() { Events::OnQuestSecondFinish.Invoke(); }

void OrangeCloudController::Wire(bool on)
{
    Listen(&Events::OnQuestThirdStart, this, &OrangeCloudController::MoveDown, on);
    Listen(&Events::OnFlyBee, this, &OrangeCloudController::OutBee, on);
    if (on) Events::OnHoleSecondDone.AddListener(this, &OrangeCloudController::Finish);
    else Events::OnHoleSecondDone.RemoveListener(this, &OrangeCloudController::Finish);
}

void OrangeCloudController::OutBee()
{
    // From here Moves() lets the drag through. Nothing in this cloud's slide turns touches on, so
    // that is done here too.
    bee = true;
    if (!finish) TakeTouches(canvasGroup, true);
    Events::OnHelpDragDownOrange.Invoke();
    Events::OnQuestFourthStart.Invoke();
    Events::OnTaskThirdTwo.Invoke();
}

void OrangeCloudController::OnEndDrag(engine::PointerEventData&)
{
    if (finish) return;
    Events::OnHelpDragDownOrange.Invoke();
    TakeTouches(canvasGroup, true);
    MoveDown();
}

void OrangeCloudController::NextQuest()
{
    // The fourth quest was started by OutBee while the third was still open, so one dock closes
    // both.
    Events::OnQuestThirdFinish.Invoke();
    Events::OnQuestFourthFinish.Invoke();
}

// --- the holes

void HoleController::OnDrop(engine::PointerEventData& eventData)
{
    // An event without a dragged object, or one dragging the other cloud, yields no pink cloud and
    // is ignored.
    auto* dragged = eventData.pointerDrag.Get();
    if (auto* cloud = dragged ? dragged->GetComponent<PinkCloudController>() : nullptr) cloud->Finish(GetTransform());
}

void HoleTwoController::OnDrop(engine::PointerEventData& eventData)
{
    auto* dragged = eventData.pointerDrag.Get();
    if (auto* cloud = dragged ? dragged->GetComponent<OrangeCloudController>() : nullptr) cloud->Finish(GetTransform());
}

} // namespace GameContents::MirrawenCompany_quest_8c068137
