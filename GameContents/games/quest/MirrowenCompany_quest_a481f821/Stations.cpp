/*
 * Runs three stations, each on the same path: a start channel slides the item in, it bobs, a drag
 * moves it along one axis, and a release either docks it or slides it back. Items and holes are
 * joined only by channels: a hole sends its own transform, and the station docks there. The finish
 * flag closes a station, and slide holds the running entry, which a drag must drop before MoveDown
 * can start another.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_a481f821/Stations.h"

#include "GameContents/games/quest/MirrowenCompany_quest_a481f821/Events.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::MirrowenCompany_quest_a481f821 {

using Quests::Animate;
using Quests::CanvasDelta;
using Quests::Listen;
using Quests::PlayOnce;
using Quests::TakeTouches;

// --- the garage

void FirstQuest::Wire(bool on)
{
    Listen(&Events::OnQuestFirstStart, this, &FirstQuest::MoveDown, on);
    Listen(&Events::OnTaskFirst, this, &FirstQuest::Ready, on);
}

// Serves both the station's start and the return after a release. A held slide makes it leave
// early, so a repeated start does not stack a second one.
void FirstQuest::MoveDown()
{
    PlayOnce(audioSource, skate);
    // A point in the scene overrides the stored distance; without one the stored value stays.
    if (auto* p = _point.Get()) distance = p->Position().x;
    auto* item = rectTransform.Get();
    if (!item || slide.Held()) return;
    slide.Begin().Append(engine::DOMoveX(item, distance, speed)).OnComplete([this] { Yoyo(); }).SetLink(GetSceneObject());
}

void FirstQuest::Yoyo()
{
    // Swings for ever between distance and distance + 0.25, one second each way: with the point at
    // 3, between 3 and 3.25.
    if (auto* item = rectTransform.Get())
        engine::DOMoveX(item, distance + kBob, kBobTime).SetLoops(-1, engine::LoopType::Yoyo);
}

void FirstQuest::OnBeginDrag(engine::PointerEventData&)
{
    slide.Drop(rectTransform.Get());
    TakeTouches(canvasGroup, false);
    Events::OnHelpReset.Invoke();
    PlayOnce(audioSource, touch);
}

// The garage is compared before the move, so the item parks on the step after it has reached the
// place. From 3 in steps of -1 it stands at -2 after five steps, and the sixth parks it. That
// step's own shift still happens, and the parking tween then ends at the garage.
void FirstQuest::OnDrag(engine::PointerEventData& eventData)
{
    if (finish) return;
    auto* item = rectTransform.Get();
    auto* garage = _hole.Get();
    if (item && garage && item->Position().x <= garage->Position().x) Garage();
    Quests::MoveAnchored(rectTransform.Get(), {CanvasDelta(eventData, canvas).x, 0});
}

void FirstQuest::Garage()
{
    // Set first, so that further drag steps return before they could park the item again.
    finish = true;
    PlayOnce(audioSource, finishsound);
    Events::OnHelpStop.Invoke();
    // Called by name after 0.5 s, which is later than the finish event at the end of the 0.3 s
    // parking.
    Invoke("SoundCool", kCoolDelay);
    auto* item = rectTransform.Get();
    auto* garage = _hole.Get();
    if (!item || !garage) return;
    engine::Sequence::Create()
        .Append(engine::DOMove(item, garage->Position(), kParkTime))
        .OnComplete([this] { NextQuest(); })
        .SetLink(GetSceneObject());
}

void FirstQuest::NextQuest() { Events::OnQuestFirstFinish.Invoke(); }

void FirstQuest::OnEndDrag(engine::PointerEventData&)
{
    // A parked item leaves here with its touches still off and without a slide back.
    if (finish) return;
    TakeTouches(canvasGroup, true);
    Events::OnHelpDragUp.Invoke();
    Events::OnHelpReset.Invoke();
    // This works because OnBeginDrag dropped the slide; with a slide still held, MoveDown would
    // return and the item would stay where it was let go.
    MoveDown();
}

// --- the hole

void SecondQuest::Wire(bool on)
{
    Listen(&Events::OnQuestSecondStart, this, &SecondQuest::MoveDown, on);
    if (on) Events::OnHoleFirstDone.AddListener(this, &SecondQuest::Finish);
    else Events::OnHoleFirstDone.RemoveListener(this, &SecondQuest::Finish);
}

void SecondQuest::MoveDown()
{
    Animate(rigVisual, 0, idleAnimation, true);
    auto* item = rectTransform.Get();
    if (!item || slide.Held()) return;
    slide.Begin().Append(engine::DOMoveY(item, distance, speed)).OnComplete([this] { Yoyo(); }).SetLink(GetSceneObject());
}

void SecondQuest::Yoyo()
{
    // Touches open only when the slide has ended, so the item cannot be caught on its way in.
    TakeTouches(canvasGroup, true);
    if (auto* item = rectTransform.Get())
        engine::DOMoveY(item, distance - kBob, kBob).SetSpeedBased().SetLoops(-1, engine::LoopType::Yoyo);
}

void SecondQuest::OnBeginDrag(engine::PointerEventData&)
{
    slide.Drop(rectTransform.Get());
    PlayOnce(audioSource, tuoch);
    Animate(rigVisual, 0, inAnimation, true);
    Events::OnHelpReset.Invoke();
}

// The top is tested before the move, so one step may overshoot it: from -2 in steps of 2 the item
// goes to 0, 2 and 4, since 2 is still below 2.1, and at 4 it stays.
void SecondQuest::OnDrag(engine::PointerEventData& eventData)
{
    if (finish) return;
    TakeTouches(canvasGroup, false);
    auto* item = rectTransform.Get();
    // Above the top the item stays for the rest of the drag, whichever way the finger goes.
    if (item && double(item->Position().y) < double(kTop))
        Quests::MoveAnchored(rectTransform.Get(), {0, CanvasDelta(eventData, canvas).y});
}

// A station finishes once: a second drop would walk the pony past the next station.
void SecondQuest::Finish(engine::Transform* target)
{
    if (finish) return;
    TakeTouches(canvasGroup, false);
    finish = true;
    PlayOnce(audioSource, soundFinish);
    DockThen(rectTransform.Get(), target, kDockTime, [this] { NextQuest(); });
    Animate(rigVisual, 0, outAnimation, false);
    Invoke("SoundCool", kCoolDelay);
    // Help stops at the drop, while the station's finish follows when the 0.1 s docking is over.
    Events::OnHelpStop.Invoke();
}

void SecondQuest::NextQuest()
{
    TakeTouches(canvasGroup, false);
    Events::OnQuestSecondFinish.Invoke();
}

void SecondQuest::OnEndDrag(engine::PointerEventData&)
{
    // A drop has already run Finish when the drag ends, so a docked item neither opens again nor
    // slides back.
    if (finish) return;
    TakeTouches(canvasGroup, true);
    Events::OnHelpDragDownPink.Invoke();
    MoveDown();
}

// --- the bee station

void ThirdQuest::Wire(bool on)
{
    Listen(&Events::OnQuestThirdStart, this, &ThirdQuest::MoveDown, on);
    Listen(&Events::OnFlyBee, this, &ThirdQuest::OutBee, on);
    if (on) Events::OnHoleSecondDone.AddListener(this, &ThirdQuest::Finish);
    else Events::OnHoleSecondDone.RemoveListener(this, &ThirdQuest::Finish);
}

void ThirdQuest::MoveDown()
{
    auto* item = rectTransform.Get();
    if (finish || !item || slide.Held()) return;
    slide.Begin().Append(engine::DOMoveY(item, distance, speed)).OnComplete([this] { Yoyo(); }).SetLink(GetSceneObject());
}

void ThirdQuest::Yoyo()
{
    // Touches open here even while the bee is still about; it is the bee flag in the drag handlers
    // that keeps the item still.
    TakeTouches(canvasGroup, true);
    // Speed based, so the second kBob is units per second: 0.25 units at 0.25 a second take one
    // second each way.
    if (auto* item = rectTransform.Get())
        engine::DOMoveY(item, distance + kBob, kBob).SetSpeedBased().SetLoops(-1, engine::LoopType::Yoyo);
}

// The flag comes first, then the hint, the fourth start and the task voice, in that order. An item
// that has already finished stays shut.
void ThirdQuest::OutBee()
{
    bee = true;
    if (!finish) TakeTouches(canvasGroup, true);
    Events::OnHelpDragDownOrange.Invoke();
    Events::OnQuestFourthStart.Invoke();
    Events::OnTaskThirdTwo.Invoke();
}

void ThirdQuest::OnBeginDrag(engine::PointerEventData&)
{
    if (!bee) return;
    slide.Drop(rectTransform.Get());
    PlayOnce(audioSource, tuoch);
    Events::OnHelpReset.Invoke();
}

void ThirdQuest::OnDrag(engine::PointerEventData& eventData)
{
    if (finish || !bee) return;
    TakeTouches(canvasGroup, false);
    Quests::MoveAnchored(rectTransform.Get(), {0, CanvasDelta(eventData, canvas).y});
}

void ThirdQuest::Finish(engine::Transform* target)
{
    if (finish) return;
    finish = true;
    PlayOnce(audioSource, soundFinish);
    Invoke("SoundCool", kCoolDelay);
    DockThen(rectTransform.Get(), target, kDockTime, [this] { Home(); });
}

void ThirdQuest::Home()
{
    // Keeps the three closing events to a single round, however often Home is reached.
    if (_homed) return;
    _homed = true;
    finish = true;
    if (auto* item = rectTransform.Get()) engine::DOKill(item);
    Events::OnHelpStop.Invoke();
    Events::OnQuestThirdFinish.Invoke();
    Events::OnQuestFourthFinish.Invoke();
}

void ThirdQuest::OnEndDrag(engine::PointerEventData&)
{
    if (finish) return;
    // Also reached after a drag made before the bee has gone, so the hint is asked for in that
    // case too.
    Events::OnHelpDragDownOrange.Invoke();
    TakeTouches(canvasGroup, true);
    MoveDown();
}

// --- drop targets

void HoleController::Take(engine::PointerEventData&)
{
    Events::OnHoleFirstDone.Invoke(GetTransform());
}

void HoleTwoController::Wire(bool on) { Listen(&Events::OnFlyBee, this, &HoleTwoController::OutBee, on); }

void HoleTwoController::Start()
{
    // The group must sit on the hole's own object. It is shut here and opened by OutBee.
    canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>();
    TakeTouches(canvasGroup, false);
}

void HoleTwoController::OnDrop(engine::PointerEventData&)
{
    if (_used) return;
    _used = true;
    // The item's Finish hears this first and starts docking. The fourth finish below goes out at
    // the drop, ahead of the one that Home sends after the docking.
    Events::OnHoleSecondDone.Invoke(GetTransform());
    Events::OnQuestFourthFinish.Invoke();
}

} // namespace GameContents::MirrowenCompany_quest_a481f821
