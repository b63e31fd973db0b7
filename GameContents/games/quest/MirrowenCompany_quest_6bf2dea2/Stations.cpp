/*
 * Runs the dragging, docking and returning of the pieces at the three stations. A drag moves a
 * piece up or down; a drop on a hole makes the hole report itself once on its channel, and the
 * listening piece sets its finish flag and slides to the hole's height. The end of the drag then
 * reads that flag to tell a placed piece from a miss, so the drop has to be handled before the
 * drag's end. A miss gives touches back, asks for the hint again and sends the piece back.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_6bf2dea2/Stations.h"

#include "GameContents/games/quest/MirrowenCompany_quest_6bf2dea2/Events.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::MirrowenCompany_quest_6bf2dea2 {

using Quests::Listen;
using Quests::PlayOnce;
using Quests::TakeTouches;

// --- the first station

void FirstQuest::Wire(bool on)
{
    Listen(&Events::OnQuestFirstStart, this, &FirstQuest::MoveDown, on);
    Listen(&Events::OnTaskFirst, this, &FirstQuest::Ready, on);
    Listen(&Events::OnHoleFirstQuestDone, this, &FirstQuest::Finish, on);
}

void FirstQuest::MoveDown()
{
    // The target is a height, not an offset, and speed is the tween's length in time: a larger
    // value makes the slide slower.
    if (auto* piece = rectTransform.Get()) engine::DOMoveY(piece, distance, speed);
}

void FirstQuest::OnBeginDrag(engine::PointerEventData&)
{
    // A slide still running would keep pulling the piece away from the finger.
    if (auto* piece = rectTransform.Get()) engine::DOKill(piece);
    Events::OnHelpStop.Invoke();
    PlayOnce(audioSource, touch);
}

void FirstQuest::OnDrag(engine::PointerEventData& eventData)
{
    TakeTouches(canvasGroup, false);
    if (!finish) Quests::MoveAnchored(rectTransform.Get(), {0, Dy(eventData)});
}

// A piece is placed once: a second report would walk the pony past its next stop.
void FirstQuest::Finish(engine::Transform* hole)
{
    if (finish) return;
    finish = true;
    // Only the height is matched to the hole; the sideways position stays as it was.
    if (auto* piece = rectTransform.Get(); piece && hole) engine::DOMoveY(piece, hole->Position().y, kDockTime);
    PlayOnce(audioSource, finishsound);
    Events::OnQuestFirstFinish.Invoke();
    Events::OnHelpStop.Invoke();
    Invoke("SoundCool", kCoolDelay);
}

void FirstQuest::OnEndDrag(engine::PointerEventData&)
{
    // A placed piece keeps its touches off and must not slide down again.
    if (finish) return;
    TakeTouches(canvasGroup, true);
    Events::OnHelpStart.Invoke();
    Events::OnHelpDragUp.Invoke();
    MoveDown();
}

// --- the second station's platforms

SecondQuest::SecondQuest()
{
    // Invoke finds its method by name, so these strings must match the ones used in PreFinish and
    // Finish.
    RegisterMethod("SoundCool1", [this] { SoundCool1(); });
    RegisterMethod("SoundCool2", [this] { SoundCool2(); });
}

void SecondQuest::Wire(bool on)
{
    // The same slide opens the station and undoes a miss of the first piece.
    Listen(&Events::OnQuestSecondStart, this, &SecondQuest::MoveDown1, on);
    Listen(&Events::OnBridge_1_2_Move, this, &SecondQuest::MoveDown1, on);
    Listen(&Events::OnBridge_2_2_Move, this, &SecondQuest::MoveDown2, on);
    Listen(&Events::OnHole_1_Quest_2_Done, this, &SecondQuest::PreFinish, on);
    Listen(&Events::OnHole_2_Quest_2_Done, this, &SecondQuest::Finish, on);
}

namespace {

// A platform that has been dropped on its hole stays there: the pair's moves leave it.
bool Docked(const engine::RectTransform* platform)
{
    // The lookup is by the base class, so it finds either platform's piece. A platform without one
    // counts as not docked.
    auto* bridge = platform ? platform->GetSceneObject()->GetComponent<BridgeQuest2>() : nullptr;
    return bridge && bridge->finish;
}

// Both slides start together; a docked platform takes no part.
void SlideTogether(engine::Sequence& slide, engine::RectTransform* one, float oneTo, engine::RectTransform* two,
                   float twoTo, float time)
{
    // Both tweens are inserted at time 0 to run side by side; appended, they would run one after
    // the other.
    if (!Docked(two)) slide.Insert(0, engine::DOMoveY(two, twoTo, time));
    if (!Docked(one)) slide.Insert(0, engine::DOMoveY(one, oneTo, time));
}

} // namespace

void SecondQuest::MoveDown1()
{
    auto* one = _lock1.Get();
    auto* two = _lock2.Get();
    if (!one || !two || slide.Held()) return;
    auto& seq = slide.Begin();
    SlideTogether(seq, one, distance, two, distance2, speed);
    // The first piece takes touches only once the slide has ended. The callback captures this, so
    // the sequence is linked to the scene object's life.
    seq.OnComplete([this] { Ready(); }).SetLink(GetSceneObject());
}

void SecondQuest::MoveDown2()
{
    auto* one = _lock1.Get();
    auto* two = _lock2.Get();
    if (!one || !two || slide.Held()) return;
    // The targets are swapped against MoveDown1: the first platform goes to distance2 and the
    // second to distance. No callback is needed, as the second piece gets its touches back in its
    // own OnEndDrag.
    SlideTogether(slide.Begin(), one, distance2, two, distance, speed);
}

void SecondQuest::Ready()
{
    if (auto* one = _lock1.Get()) {
        if (auto* bridge = one->GetSceneObject()->GetComponent<Bridge_1_Quest_2>()) TakeTouches(bridge->canvasGroup, true);
    }
}

void SecondQuest::PreFinish(engine::Transform* hole)
{
    Invoke("SoundCool1", kCoolDelay);
    // Only the first platform docks here; the second stays where the drag left it until its own
    // turn.
    if (auto* one = _lock1.Get(); one && hole) engine::DOMoveY(one, hole->Position().y, kDockTime);
    Events::OnHelpStop.Invoke();
}

void SecondQuest::Finish(engine::Transform* hole)
{
    Invoke("SoundCool2", kCoolDelay);
    Events::OnHelpStop.Invoke();
    if (auto* two = _lock2.Get(); two && hole) engine::DOMoveY(two, hole->Position().y, kDockTime);
}

// --- the second station's pieces

void BridgeQuest2::Start()
{
    canvas = engine::Canvas::CanvasOf(GetTransform());
    canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>();
}

void BridgeQuest2::OnBeginDrag(engine::PointerEventData&)
{
    // Stops the pair's slides first, or they would go on moving the platforms against the drag.
    if (auto* pair = SecondQuest::instance) pair->StopSlides();
    TakeTouches(canvasGroup, false);
    PlayOnce(audioSource, tuoch);
    Events::OnHelpReset.Invoke();
}

// Only while the first platform is below the top: from there on the pair stays for the drag. The
// other platform goes the other way unless it is docked on its hole, where it stays.
void BridgeQuest2::MovePair(float dy)
{
    auto* one = _lock1.Get();
    auto* two = _lock2.Get();
    // The limit looks at the first platform whichever piece is dragged. The comparison is in
    // double: a height of 5.1f widens to about 5.0999999, so it still counts as below 5.1 and
    // moves.
    if (!one || !two || double(one->Position().y) >= kTop) return;
    auto* led = FirstFollows() ? one : two;
    auto* other = FirstFollows() ? two : one;
    Quests::MoveAnchored(led, {0, dy});
    // With dy 10 the led platform goes up 10 and the other down 10; if the other is docked, it
    // moves 0. So once the first is placed, dragging the second moves the second alone.
    if (!Docked(other)) Quests::MoveAnchored(other, {0, -dy});
}

void Bridge_1_Quest_2::Start()
{
    // The base start fetches the canvas group that the next line closes. The piece then waits for
    // SecondQuest::Ready to open it.
    BridgeQuest2::Start();
    TakeTouches(canvasGroup, false);
}

void Bridge_1_Quest_2::Wire(bool on) { Listen(&Events::OnHole_1_Quest_2_Done, this, &Bridge_1_Quest_2::Finish, on); }

void Bridge_1_Quest_2::Finish(engine::Transform*)
{
    if (finish) return;
    PlayOnce(audioSource, soundFinish);
    TakeTouches(canvasGroup, false);
    finish = true;
    Events::OnHelpStop.Invoke();
}

void Bridge_1_Quest_2::OnDrag(engine::PointerEventData& eventData)
{
    if (!finish) MovePair(Dy(eventData));
}

void Bridge_1_Quest_2::OnEndDrag(engine::PointerEventData&)
{
    if (finish) {
        // The first piece is in place, so the hint moves on to the second platform instead of
        // repeating.
        Events::OnHelpQuest2_2brige.Invoke();
        return;
    }
    TakeTouches(canvasGroup, true);
    Events::OnHelpQuest2.Invoke();
    // SecondQuest answers this with MoveDown1, which sends both platforms back.
    Events::OnBridge_1_2_Move.Invoke();
}

void Bridge_2_Quest_2::Wire(bool on)
{
    Listen(&Events::OnHole_2_Quest_2_Start, this, &Bridge_2_Quest_2::Ready, on);
    Listen(&Events::OnHole_2_Quest_2_Done, this, &Bridge_2_Quest_2::Finish, on);
}

void Bridge_2_Quest_2::Finish(engine::Transform*)
{
    if (finish) return;
    Events::OnHelpStop.Invoke();
    PlayOnce(audioSource, soundFinish);
    TakeTouches(canvasGroup, false);
    finish = true;
}

void Bridge_2_Quest_2::OnDrag(engine::PointerEventData& eventData)
{
    if (!finish) MovePair(Dy(eventData));
}

void Bridge_2_Quest_2::OnEndDrag(engine::PointerEventData&)
{
    if (finish) return;
    TakeTouches(canvasGroup, true);
    Events::OnHelpRepit_2_2.Invoke();
    // Answered by MoveDown2; the first platform is left out of that slide if it is docked.
    Events::OnBridge_2_2_Move.Invoke();
}

// --- the third station's pieces

void BridgeQuest3::Start()
{
    // The starting height is both where a missed piece returns and the base of the first piece's
    // reach, so it is read before any drag.
    if (auto* piece = _lock1.Get()) pos = piece->Position().y;
}

void BridgeQuest3::Move()
{
    if (auto* piece = _lock1.Get()) engine::DOMoveY(piece, pos, kBackTime);
}

void BridgeQuest3::OnBeginDrag(engine::PointerEventData&)
{
    if (auto* piece = _lock1.Get()) engine::DOKill(piece);
    TakeTouches(canvasGroup, false);
    PlayOnce(audioSource, tuoch);
    Events::OnHelpReset.Invoke();
}

void BridgeQuest3::Finish(engine::Transform* hole)
{
    // A false result ends the call here, so the delayed sound and the help stop go only with a
    // docking that took place.
    if (!DockOnce(_lock1.Get(), hole, kDockTime, soundFinish)) return;
    Invoke("SoundCool", kCoolDelay);
    Events::OnHelpStop.Invoke();
}

void BridgeQuest3::OnEndDrag(engine::PointerEventData&)
{
    if (finish) return;
    // The way back is shared by both pieces; AskAgain adds the hint that belongs to each.
    Move();
    AskAgain();
}

void Bridge_1_Quest_3::Wire(bool on)
{
    Listen(&Events::OnClickBee_1, this, &Bridge_1_Quest_3::Ready, on);
    Listen(&Events::OnHole_1_Quest_3_Done, this, &Bridge_1_Quest_3::Finish, on);
}

// Up to a little above where it started: the step that crosses stays, later ones move nothing.
void Bridge_1_Quest_3::OnDrag(engine::PointerEventData& eventData)
{
    auto* piece = _lock1.Get();
    // With pos at 1 the limit is 1.25: a piece at 1.2 still takes a step, while one at 1.25 moves
    // neither up nor down until it is released and slides back.
    if (finish || !piece || piece->Position().y >= pos + kReach) return;
    Quests::MoveAnchored(piece, {0, Dy(eventData)});
}

void Bridge_1_Quest_3::AskAgain()
{
    TakeTouches(canvasGroup, true);
    Events::OnHelpQuest3_2.Invoke();
}

void Bridge_2_Quest_3::Wire(bool on)
{
    Listen(&Events::OnHelpQuest3_4, this, &Bridge_2_Quest_3::Ready, on);
    Listen(&Events::OnHole_2_Quest_3_Done, this, &Bridge_2_Quest_3::Finish, on);
}

void Bridge_2_Quest_3::OnDrag(engine::PointerEventData& eventData)
{
    if (!finish) Quests::MoveAnchored(_lock1.Get(), {0, Dy(eventData)});
}

void Bridge_2_Quest_3::AskAgain()
{
    // This channel also calls Ready on this piece and on Hole_2_Quest_3, so each miss runs those
    // again along with the hint.
    Events::OnHelpQuest3_4.Invoke();
    TakeTouches(canvasGroup, true);
}

// --- the holes

void HoleBase::TakeGroup() { canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>(); }

void HoleBase::OnDrop(engine::PointerEventData&)
{
    // A used hole takes nothing more: the dragged piece goes back as after any other release.
    if (_used) return;
    // Set before the report, so the hole already counts as used while the listeners run.
    _used = true;
    Report();
}

void HoleQuest_1::Report() { Events::OnHoleFirstQuestDone.Invoke(GetTransform()); }

void Hole_1_Quest_2::Report() { Events::OnHole_1_Quest_2_Done.Invoke(GetTransform()); }

// The second hole opens only after the first has been filled, which keeps the platforms in order.
void Hole_2_Quest_2::Wire(bool on) { Listen(&Events::OnHole_1_Quest_2_Done, this, &Hole_2_Quest_2::ReadyOnHole, on); }

void Hole_2_Quest_2::Report()
{
    // The hole is reported before the station's finish, so the platform's docking is asked for
    // ahead of the pony's walk that the finish starts.
    Events::OnHole_2_Quest_2_Done.Invoke(GetTransform());
    Events::OnQuestSecondFinish.Invoke();
}

// The hole opens with the hint for its piece, not at the station's start.
void Hole_1_Quest_3::Wire(bool on) { Listen(&Events::OnHelpQuest3_2, this, &Hole_1_Quest_3::Ready, on); }

void Hole_1_Quest_3::Report() { Events::OnHole_1_Quest_3_Done.Invoke(GetTransform()); }

void Hole_2_Quest_3::Wire(bool on) { Listen(&Events::OnHelpQuest3_4, this, &Hole_2_Quest_3::Ready, on); }

// Raises no separate finish for the third station; the profile ties the pony's last walk to this
// channel.
void Hole_2_Quest_3::Report() { Events::OnHole_2_Quest_3_Done.Invoke(GetTransform()); }

} // namespace GameContents::MirrowenCompany_quest_6bf2dea2
