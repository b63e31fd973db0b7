/*
 * Plays a left-and-right lesson as a chain of steps driven by events. The teacher's
 * OnTeacherAudioEnded carries it from the hands' entrance to the bracelets, each handler removing
 * itself and adding the next. After that the items drive it: bracelets and rings report when they
 * have settled on a hand and are counted, nails report when painted, and the last report of a
 * stage starts the next one. One hint helper serves all three stages: a press stops its hint, and
 * a return home or a finished item starts it again. Tween callbacks hold a Ref and look the object
 * up again, since it may be gone by then.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HandsLesson.h"

#include "GameContents/kits/lantorix_kit/Wiggle.h"
#include "GameContents/kits/presented_lesson_kit/DirectionSfxPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

using PresentedLessonKit::DirectionSfxPlayer;
using PresentedLessonKit::Sfx;

namespace {
// Scales to 1 and back to the resting size, 0.1 s each: the press's little pop.
void Pop(engine::Transform* t, float restingSize)
{
    // The callback runs 0.1 s later, so it asks the Ref for the transform again and skips the
    // second half if that is gone.
    engine::Ref<engine::Transform> ref = t;
    engine::DOScale(t, 1.0f, 0.1f).OnComplete([ref, restingSize] {
        if (auto* transform = ref.Get()) engine::DOScale(transform, restingSize, 0.1f);
    });
}
} // namespace

// ---------------------------------------------------------------- hands

void DirectionHandState::Init()
{
    // Home is read before the slide starts, because Hide returns the hand to this point. A hand
    // without a Placeholder stays where it is.
    defaultPos = GetTransform()->Position();
    if (auto* place = Placeholder.Get()) engine::DOMove(GetTransform(), place->Position(), 0.5f);
}

void DirectionHandState::Hide() { engine::DOMove(GetTransform(), defaultPos, 0.5f); }

void DirectionHandState::BounceOut()
{
    // With the default scaleDuration of 0.2 the whole bounce lasts 1.4 s: 0.2 s to grow,
    // BounceIn's 1 s pause and 0.2 s to shrink. A hand that is inactive when the growth ends
    // starts no routine and keeps the size 1.1.
    engine::Ref<DirectionHandState> self = this;
    engine::DOScale(GetTransform(), 1.1f, scaleDuration).SetEase(engine::Ease::InOutSine).OnComplete([self] {
        if (auto* hand = self.Get(); hand && hand->GetSceneObject()->ActiveInHierarchy()) hand->StartRoutine(hand->BounceIn());
    });
}

engine::Routine DirectionHandState::BounceIn()
{
    co_await engine::WaitForSeconds{1.0f};
    engine::DOScale(GetTransform(), 1.0f, scaleDuration).SetEase(engine::Ease::InOutSine);
}

// ---------------------------------------------------------------- bracelets and rings

void DraggableElementDirection::Init()
{
    // Without a placeholder, defaultPos keeps the value it was loaded with and the item flies
    // there. Dragging opens only on landing, so a press during the flight in is ignored by
    // OnPointerDown.
    if (auto* place = placeholder.Get()) defaultPos = place->Position();
    engine::Ref<DraggableElementDirection> self = this;
    engine::DOMove(GetTransform(), defaultPos, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (auto* item = self.Get()) item->canDrag = true;
    });
}

void DraggableElementDirection::OnPointerDown(engine::PointerEventData&)
{
    if (!canDrag) return;
    // A wrong drop sends it back to where it was taken from: where it rests now (the hands slid
    // in under it since it came to its place). Taken during its shake or on its way back, it
    // goes on to that place, not to where the finger found it.
    if (!isShaking && !engine::Tweens::IsTweeningTarget(GetTransform())) defaultPos = GetTransform()->Position();
    // The lesson answers this event by stopping the hint. Whatever ends the drag has to start it
    // again: OnDefault after a miss, or the item's ended event after a hit.
    OnTaped.Raise();
    Sfx(&DirectionSfxPlayer::Tap);
    GetTransform()->SetAsLastSibling();
    Pop(GetTransform(), defaultSize);
}

void DraggableElementDirection::DropTest(engine::Vector2 screen)
{
    // A drop during the shake is ignored, because the end of the shake already sends the item
    // home. Otherwise the first hand among the hits decides: an item with Id 2 let go over the
    // hand with Id 1 shakes and returns, even if another hand lies further down the hits. With no
    // hand at all it goes home without a shake.
    if (isShaking) return;
    isDrag = false;
    // Every hit is walked: a nail or an item already on a hand lies over the hand.
    for (auto* hit : HitsAt(screen, GetSceneObject()->Name())) {
        auto* hand = hit->GetComponent<DirectionHandState>();
        if (!hand) continue;
        if (hand->Id == Id) {
            // The flight to the hand starts first, then the item becomes the hand's child. With
            // canDrag off, later presses do nothing. isPerformed is set at the drop, about 0.8 s
            // before the ended event, so a hint scan in between already passes this item over.
            OnRightHand(hand);
            GetTransform()->SetParent(hand->GetTransform(), true);
            canDrag = false;
            isPerformed = true;
            return;
        }
        Sfx(&DirectionSfxPlayer::Wrong);
        // Stays set until GoToDefault clears it. Meanwhile DropTest returns early and
        // OnPointerDown keeps the old defaultPos, so the shaken position never becomes home.
        isShaking = true;
        engine::Ref<DraggableElementDirection> self = this;
        LantorixKit::Wiggle(GetTransform(), [self] {
            if (auto* item = self.Get()) item->GoToDefault();
        });
        return;
    }
    Sfx(&DirectionSfxPlayer::Wrong);
    GoToDefault();
}

// Does nothing here; DropTest still attaches the item and marks it performed. The overrides add
// the flight to the hand and the event that lets the lesson count the item.
void DraggableElementDirection::OnRightHand(DirectionHandState*) {}

void DraggableElementDirection::GoToDefault()
{
    // Clears the flag first, so that the item can be dropped again. Every miss passes through
    // here, with or without a shake, which makes OnDefault the one place where the lesson restarts
    // the hint stopped by the press.
    isShaking = false;
    OnDefault.Raise();
    DirectionDraggable::GoToDefault();
}

void DraggableElementDirection::ScaleToDefault() { engine::DOScale(GetTransform(), defaultSize, 0.1f); }

void BraceletItem::OnRightHand(DirectionHandState* hand)
{
    // The bracelet moves for 0.5 s and scales to 1.05 for 0.3 s, and only then raises
    // OnBraceletEnded, so the lesson counts it once it has settled. A hand without a HandPlace
    // receives it at its own position.
    auto* place = hand->HandPlace.Get();
    engine::Ref<BraceletItem> self = this;
    engine::DOMove(GetTransform(), place ? place->Position() : hand->GetTransform()->Position(), 0.5f).OnComplete([self] {
        auto* item = self.Get();
        if (!item) return;
        Sfx(&DirectionSfxPlayer::Put);
        engine::DOScale(item->GetTransform(), 1.05f, 0.3f).OnComplete([self] {
            if (auto* i = self.Get()) i->OnBraceletEnded.Raise();
        });
    });
}

void RingItem::OnRightHand(DirectionHandState* hand)
{
    // Same sequence as for a bracelet, but aimed at RingPlace and ending at half size.
    auto* place = hand->RingPlace.Get();
    engine::Ref<RingItem> self = this;
    engine::DOMove(GetTransform(), place ? place->Position() : hand->GetTransform()->Position(), 0.5f).OnComplete([self] {
        auto* item = self.Get();
        if (!item) return;
        Sfx(&DirectionSfxPlayer::Put);
        engine::DOScale(item->GetTransform(), 0.5f, 0.3f).OnComplete([self] {
            if (auto* i = self.Get()) i->OnRingEnded.Raise();
        });
    });
}

// ---------------------------------------------------------------- brushes and nails

void BrushItem::Init()
{
    // Only moves the brush: defaultPos is not set here, since each press records its own point of
    // return.
    if (auto* place = placeholder.Get()) engine::DOMove(GetTransform(), place->Position(), 0.5f).SetEase(engine::Ease::OutBack);
}

void BrushItem::Hide()
{
    if (image) engine::DOFade(image, 0.0f, 0.5f);
}

void BrushItem::ScaleToDefault() { engine::DOScale(GetTransform(), defaultSize, 0.1f); }

void BrushItem::OnPointerDown(engine::PointerEventData&)
{
    Sfx(&DirectionSfxPlayer::Tap);
    // OnPointerUp brings the brush back to this point, so it has to be read before OnDrag moves
    // the brush.
    defaultPos = GetTransform()->Position();
    GetTransform()->SetAsLastSibling();
    Pop(GetTransform(), defaultSize);
    OnTaped.Raise();
}

void BrushItem::OnDrag(engine::PointerEventData& eventData)
{
    // Painting is tested at the brush's tip, not under the finger, and so only after the brush has
    // been moved. Without an `end` the brush's own position stands in. Every nail with the brush's
    // Id under the tip is painted; others are passed over without a wrong sound.
    PutAtScreen(GetTransform(), eventData.position);
    auto* tip = end.Get();
    const auto at = ScreenOf(GetTransform(), tip ? tip->Position() : GetTransform()->Position());
    for (auto* hit : HitsAt(at, GetSceneObject()->Name()))
        if (auto* nail = hit->GetComponent<NailUnit>(); nail && nail->Id == Id) nail->DoColor();
}

void BrushItem::OnPointerUp(engine::PointerEventData&)
{
    engine::Ref<BrushItem> self = this;
    // OnAntaped waits for the end of the flight, because the next hint takes its start from the
    // brush's position.
    engine::DOMove(GetTransform(), defaultPos, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (auto* brush = self.Get()) brush->OnAntaped.Raise();
    });
}

void NailUnit::DoColor()
{
    // OnDrag calls this for every drag event over the nail; without the guard the sound and the
    // event would repeat each time.
    if (IsColored) return;
    if (defaultImage) engine::DOFade(defaultImage, 0.0f, 0.3f);
    if (coloredImage) engine::DOFade(coloredImage, 1.0f, 0.3f);
    Sfx(&DirectionSfxPlayer::Nail);
    // Must come before the event: CheckNails reads this flag, and would otherwise find the last
    // nail still bare and not end the stage.
    IsColored = true;
    OnNailColored.Raise();
}

// ---------------------------------------------------------------- the lesson

DirectionHandState* DirectionsGame::HandFor(int id) const
{
    // Ids other than 2 fall back to the first hand. A short list gives null: with one hand, Id 2
    // leads to index 1, which is out of range, and the hint functions then show nothing.
    const std::size_t index = id == 2 ? 1 : 0;
    return index < hands.size() ? hands[index].Get() : nullptr;
}

engine::Routine DirectionsGame::InitHands()
{
    // The hands start 0.2 s apart, and a null entry still takes its 0.2 s. With two hands the
    // second starts at 0.4 s and lands at 0.9 s, just when the wait below ends and the teacher
    // begins. The loop keeps its place in `hands` across the waits, so the vector must not be
    // changed meanwhile. Without a teacher the sequence stops here.
    for (const auto& hand : hands) {
        co_await engine::WaitForSeconds{0.2f};
        if (auto* h = hand.Get()) h->Init();
    }
    co_await engine::WaitForSeconds{0.5f};
    if (auto* t = teacher.Get()) {
        t->StartTask();
        t->OnTeacherAudioEnded.Add(this, &DirectionsGame::LeftHand);
    }
}

void DirectionsGame::LeftHand()
{
    // The event is shared by all spoken lines, so each step takes itself off before adding the
    // next; left on, it would run again at the end of the following line. A missing hand only
    // costs its bounce, not the step.
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsGame::LeftHand);
    teacher->LeftHand();
    if (auto* hand = hands.empty() ? nullptr : hands[0].Get()) hand->BounceOut();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsGame::RightHand);
}

void DirectionsGame::RightHand()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsGame::RightHand);
    if (auto* hand = hands.size() > 1 ? hands[1].Get() : nullptr) hand->BounceOut();
    teacher->RightHand();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsGame::Task);
}

void DirectionsGame::Task()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsGame::Task);
    teacher->PlayTask();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsGame::ShowRepeat);
    // The bracelets fly in while the task is still being spoken; only the repeat button waits for
    // the end of the line.
    StartRoutine(InitBracelets());
}

void DirectionsGame::ShowRepeat()
{
    // Removed at once, so that the end of a replayed task does not bind the button a second time.
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsGame::ShowRepeat);
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::OnButtonRepetitionClick().Add(teacher.Get(), &PresentedLessonKit::DirectionTeacherState::PlayTask);
    _repeatBound = true;
}

void DirectionsGame::HideRepeat()
{
    // Remove needs the same teacher and method that ShowRepeat added. The flag is cleared so that
    // OnDestroy does not do this twice.
    if (auto* t = teacher.Get()) GameEventManager::OnButtonRepetitionClick().Remove(t, &PresentedLessonKit::DirectionTeacherState::PlayTask);
    _repeatBound = false;
    GameEventManager::TriggerHideButtonRepetition();
}

void DirectionsGame::OnDestroy()
{
    // The click event belongs to GameEventManager, not to this lesson, so a binding left there
    // would outlast it. The flag keeps a lesson that has no button bound from hiding one.
    if (_repeatBound) HideRepeat();
}

void DirectionsGame::StopHint()
{
    if (auto* h = helper.Get()) h->StopHint();
}

engine::Routine DirectionsGame::InitBracelets()
{
    // Handlers are added as each bracelet sets off. The first hint comes 4 s after the last one:
    // with two bracelets, 0.2 + 0.2 + 4 = 4.4 s after the start.
    for (const auto& bracelet : bracelets) {
        co_await engine::WaitForSeconds{0.2f};
        auto* b = bracelet.Get();
        if (!b) continue;
        b->Init();
        b->OnBraceletEnded.Add(this, &DirectionsGame::CheckBracelets);
        b->OnTaped.Add(this, &DirectionsGame::StopHint);
        b->OnDefault.Add(this, &DirectionsGame::InitHelpBracelets);
    }
    co_await engine::WaitForSeconds{4.0f};
    InitHelpBracelets();
}

engine::Routine DirectionsGame::InitRings()
{
    for (const auto& ring : rings) {
        co_await engine::WaitForSeconds{0.2f};
        auto* r = ring.Get();
        if (!r) continue;
        r->Init();
        r->OnRingEnded.Add(this, &DirectionsGame::CheckRings);
        r->OnTaped.Add(this, &DirectionsGame::StopHint);
        r->OnDefault.Add(this, &DirectionsGame::InitHelpRings);
    }
    // If all rings are already placed when this wait ends, InitHelpRings finds none left and
    // starts no hint.
    co_await engine::WaitForSeconds{4.0f};
    InitHelpRings();
}

engine::Routine DirectionsGame::InitBrushes()
{
    for (const auto& brush : brushes) {
        co_await engine::WaitForSeconds{0.2f};
        auto* b = brush.Get();
        if (!b) continue;
        b->Init();
        // Brushes have no ended event to count. They only stop and restart the hint, while the
        // nails, bound in CheckRings, decide when the stage is over.
        b->OnTaped.Add(this, &DirectionsGame::StopHint);
        b->OnAntaped.Add(this, &DirectionsGame::InitHelpNails);
    }
    co_await engine::WaitForSeconds{4.0f};
    InitHelpNails();
}

void DirectionsGame::CheckBracelets()
{
    if (auto* h = helper.Get()) h->ResetTimer();
    // With two bracelets the first makes the count 1 and moves the hint to the other; the second
    // makes it 2 and ends the stage. The count is held against the vector's size, so the list
    // should hold no empty entries and currentBracelet should start at 0.
    if (++currentBracelet < int(bracelets.size())) {
        InitHelpBracelets();
        return;
    }
    // The button goes before the teacher changes task, and comes back through ShowRepeat once the
    // new line has ended. NextTask has to precede PlayTask for the new task to be the one spoken.
    HideRepeat();
    teacher->Stop();
    teacher->NextTask();
    teacher->PlayTask();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsGame::ShowRepeat);
    StartRoutine(InitRings());
}

void DirectionsGame::CheckRings()
{
    if (auto* h = helper.Get()) h->ResetTimer();
    if (++currentRing < int(rings.size())) {
        InitHelpRings();
        return;
    }
    // Bound before InitBrushes brings the brushes in, so that the first painted nail is already
    // reported.
    for (const auto& nail : nails)
        if (auto* n = nail.Get()) n->OnNailColored.Add(this, &DirectionsGame::CheckNails);
    HideRepeat();
    teacher->Stop();
    teacher->NextTask();
    teacher->PlayTask();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsGame::ShowRepeat);
    StartRoutine(InitBrushes());
}

void DirectionsGame::CheckNails()
{
    if (auto* h = helper.Get()) h->ResetTimer();
    // Looks for a bare nail instead of counting, so empty entries do not hold the stage up. While
    // one is left, no hint is started here: the brush is still in use, and its OnAntaped does that
    // after release.
    for (const auto& nail : nails)
        if (nail && !nail->IsColored) return;
    teacher->Stop();
    HideRepeat();
    StartRoutine(HideAll());
}

engine::Routine DirectionsGame::HideAll()
{
    // The waits match the 0.5 s of the brushes' fade and of the hands' slide, so each finishes
    // before the next step and the teacher returns after 1 s.
    for (const auto& brush : brushes)
        if (auto* b = brush.Get()) b->Hide();
    co_await engine::WaitForSeconds{0.5f};
    for (const auto& hand : hands)
        if (auto* h = hand.Get()) h->Hide();
    co_await engine::WaitForSeconds{0.5f};
    EndWithTeacher();
}

void DirectionsGame::InitHelpBracelets()
{
    auto* h = helper.Get();
    if (!h) return;
    // Points from the first bracelet not yet placed, in list order, to its hand. The callback runs
    // this scan again, so a repeated hint reads fresh positions and skips what has been placed
    // since. When all are placed, no hint starts.
    for (const auto& bracelet : bracelets) {
        auto* b = bracelet.Get();
        if (!b || b->IsPerformed()) continue;
        auto* hand = HandFor(b->Id);
        auto* place = hand ? hand->HandPlace.Get() : nullptr;
        if (!place) return;
        h->StartHint(b->GetTransform()->Position(), place->Position(), [self = engine::Ref<DirectionsGame>(this)] {
            if (auto* game = self.Get()) game->InitHelpBracelets();
        });
        return;
    }
}

void DirectionsGame::InitHelpRings()
{
    auto* h = helper.Get();
    if (!h) return;
    // Same scan as for the bracelets, with RingPlace as the target.
    for (const auto& ring : rings) {
        auto* r = ring.Get();
        if (!r || r->IsPerformed()) continue;
        auto* hand = HandFor(r->Id);
        auto* place = hand ? hand->RingPlace.Get() : nullptr;
        if (!place) return;
        h->StartHint(r->GetTransform()->Position(), place->Position(), [self = engine::Ref<DirectionsGame>(this)] {
            if (auto* game = self.Get()) game->InitHelpRings();
        });
        return;
    }
}

void DirectionsGame::InitHelpNails()
{
    auto* h = helper.Get();
    if (!h) return;
    // The hint chooses the brush by the nail's index, but painting compares the nail's own Id, so
    // the list order has to agree with the Ids: nails[4] is shown with brush 2 and nails[5] with
    // brush 1. If they differ, the hint leads to a brush that does not paint that nail.
    for (std::size_t i = 0; i < nails.size(); ++i) {
        auto* nail = nails[i].Get();
        if (!nail || nail->IsColored) continue;
        // The first five nails are the brush with Id 2's, the others the brush with Id 1's.
        const int wanted = i <= 4 ? 2 : 1;
        for (const auto& brush : brushes)
            if (auto* b = brush.Get(); b && b->Id == wanted) {
                h->StartHint(b->GetTransform()->Position(), nail->GetTransform()->Position(),
                             [self = engine::Ref<DirectionsGame>(this)] {
                                 if (auto* game = self.Get()) game->InitHelpNails();
                             });
                return;
            }
        engine::Log::Warning("DirectionsGame: no brush with Id " + std::to_string(wanted) + " for nail " +
                             std::to_string(i) + "; no hint");
        return;
    }
}

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
