/*
 * Runs a lesson in which a bear jumps into a box and apples are then dragged into a basket and out
 * again. The first half is a chain: a step starts a teacher's line or the jump and puts the next
 * step on the event that ends it, and that next step takes itself off the event as it begins. The
 * second half is driven by the apples, whose drop events lead to CheckIn and CheckOut. Both read
 * the apples' IsOnPlace flags, so a flag must be set before its event is raised.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/BoxLesson.h"

#include "GameContents/kits/presented_lesson_kit/DirectionSfxPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

using PresentedLessonKit::DirectionSfxPlayer;
using PresentedLessonKit::Sfx;

// ---------------------------------------------------------------- the box

void DirectionsBoxHandler::Show()
{
    if (canvasGroup) engine::DOFade(canvasGroup, 1.0f, 0.5f);
}

void DirectionsBoxHandler::Hide()
{
    if (canvasGroup) engine::DOFade(canvasGroup, 0.0f, 0.5f);
}

// OnJumpCompleted is raised on both paths because the lesson goes on only from that event; without
// it, a box lacking its bear or place would hold the lesson at GoIn.
void DirectionsBoxHandler::Jump()
{
    auto* b = bear.Get();
    auto* place = placeholder.Get();
    if (!b || !place) {
        engine::Log::Warning("DirectionsBoxHandler: no bear or no place in the box; the jump is skipped");
        OnJumpCompleted.Raise();
        return;
    }
    // The tween can outlast the box, so the callback holds a Ref and checks it instead of using
    // `this`.
    engine::Ref<DirectionsBoxHandler> self = this;
    engine::DOJump(b, place->Position(), jumpPower, numJump, duration).OnComplete([self] {
        if (auto* box = self.Get()) box->OnJumpCompleted.Raise();
    });
    StartRoutine(BehindAfterAWhile());
}

// Runs beside the jump tween. The bear moves one sibling step back: index 3 becomes 2, while index
// 0 stays 0.
engine::Routine DirectionsBoxHandler::BehindAfterAWhile()
{
    co_await engine::WaitForSeconds{0.3f};
    // Drawn behind the box's front for the rest of the jump.
    if (auto* b = bear.Get()) b->SetSiblingIndex(std::max(0, b->GetSiblingIndex() - 1));
}

// ---------------------------------------------------------------- the basket and the apples

engine::Vector3 BoxDragTarget::GetPosition()
{
    // The counter moves on with each call, so call this once per apple that lands. With three
    // slots and a start at 0, three calls give slots 0 to 2, and a fourth gives 3 and falls
    // through to the basket's own position. A negative start value counts as slot 0.
    const std::size_t slot = std::size_t(std::max(0, currentPlaceholder++));
    if (slot < placeholders.size() && placeholders[slot]) return placeholders[slot]->Position();
    engine::Log::Warning("BoxDragTarget: no slot " + std::to_string(slot) + " in the basket; the apple goes to its middle");
    return GetTransform()->Position();
}

void BoxDragTarget::Show()
{
    if (image) engine::DOFade(image, 1.0f, 0.5f);
}

void BoxDragTarget::Hide()
{
    if (!image) return;
    engine::Ref<BoxDragTarget> self = this;
    // The object is switched off only when the fade is over, or the basket would vanish at once.
    engine::DOFade(image, 0.0f, 0.5f).OnComplete([self] {
        if (auto* basket = self.Get()) basket->GetSceneObject()->SetActive(false);
    });
}

// canDrag turns true only when the fade-in ends, so an apple cannot be picked up half visible.
// Without an image there is no fade to wait for.
void BoxDraggableItem::Show()
{
    engine::Ref<BoxDraggableItem> self = this;
    if (!image) {
        canDrag = true;
        return;
    }
    engine::DOFade(image, 1.0f, 0.5f).OnComplete([self] {
        if (auto* apple = self.Get()) apple->canDrag = true;
    });
}

void BoxDraggableItem::Hide()
{
    engine::Ref<BoxDraggableItem> self = this;
    if (!image) {
        GetSceneObject()->SetActive(false);
        return;
    }
    engine::DOFade(image, 0.0f, 0.5f).OnComplete([self] {
        if (auto* apple = self.Get()) apple->GetSceneObject()->SetActive(false);
    });
}

void BoxDraggableItem::OnPointerDown(engine::PointerEventData&)
{
    if (!canDrag) return;
    OnTap.Raise();
    // The last sibling is drawn on top, so the held apple passes over its siblings.
    GetTransform()->SetAsLastSibling();
    Sfx(&DirectionSfxPlayer::Tap);
    engine::Ref<engine::Transform> t = GetTransform();
    engine::DOScale(GetTransform(), 1.1f, 0.1f).OnComplete([t] {
        if (auto* transform = t.Get()) engine::DOScale(transform, 1.0f, 0.1f);
    });
}

// Walks the objects under the release point from the front and lets the first that matters decide;
// objects with neither component are passed over. In round 0 only a basket counts. In round 1 a
// Finish accepts the apple and a basket sends it back, whichever is nearer the front. With no
// match the apple returns to defaultPos.
void BoxDraggableItem::DropTest(engine::Vector2 screen)
{
    isDrag = false;
    for (auto* hit : HitsAt(screen, GetSceneObject()->Name())) {
        auto* basket = hit->GetComponent<BoxDragTarget>();
        if (round == 0) {
            if (!basket) continue;
            round = 1;
            // Stops OnDrag and OnPointerUp during the flight, so one apple cannot take two slots.
            canDrag = false;
            IsOnPlace = true;
            // The slot becomes the apple's home, so a wrong drop in the second task puts it back
            // in the basket, not at its starting place.
            defaultPos = basket->GetPosition();
            engine::Ref<BoxDraggableItem> self = this;
            engine::DOMove(GetTransform(), defaultPos, 0.5f).OnComplete([self] {
                if (auto* apple = self.Get()) apple->OnItemInBasket.Raise();
            });
            return;
        }
        if (hit->GetComponent<LantorixManagement_introduction_2fbe2833::Finish>()) {
            canDrag = false;
            IsOnPlace = true;
            OnItemOutBasket.Raise();
            return;
        }
        if (basket) {
            Sfx(&DirectionSfxPlayer::Wrong);
            GoToDefault();
            return;
        }
    }
    Sfx(&DirectionSfxPlayer::Wrong);
    GoToDefault();
}

// ---------------------------------------------------------------- the lesson

void DirectionsBoxGame::Start()
{
    // No touches on the lesson until the first task line has ended.
    SetRaycaster(false);
    DirectionLesson::Start();
}

void DirectionsBoxGame::SetRaycaster(bool on)
{
    if (auto* r = raycaster.Get()) r->SetEnabled(on);
}

void DirectionsBoxGame::ShowBox()
{
    if (auto* b = box.Get()) b->Show();
    teacher->Box();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsBoxGame::Out);
}

void DirectionsBoxGame::Out()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsBoxGame::Out);
    teacher->BearOut();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsBoxGame::GoIn);
}

void DirectionsBoxGame::GoIn()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsBoxGame::GoIn);
    if (auto* b = box.Get()) {
        // Added before Jump, which raises the event at once when the bear or the place is missing.
        b->OnJumpCompleted.Add(this, &DirectionsBoxGame::In);
        b->Jump();
    }
}

void DirectionsBoxGame::In()
{
    if (auto* b = box.Get()) b->OnJumpCompleted.Remove(this, &DirectionsBoxGame::In);
    teacher->BearIn();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsBoxGame::MiniGame);
}

void DirectionsBoxGame::MiniGame()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsBoxGame::MiniGame);
    if (auto* b = box.Get()) b->Hide();
    teacher->MiniGame();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsBoxGame::Round1);
}

void DirectionsBoxGame::Round1()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsBoxGame::Round1);
    teacher->Round1();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsBoxGame::ShowRepeat1);
    if (auto* b = basket.Get()) {
        b->GetSceneObject()->SetActive(true);
        b->Show();
    }
    for (const auto& apple : apples)
        if (auto* a = apple.Get()) {
            a->GetSceneObject()->SetActive(true);
            a->OnItemInBasket.Add(this, &DirectionsBoxGame::CheckIn);
            a->OnTap.Add(this, &DirectionsBoxGame::StopHint);
            a->Show();
        }
}

// Opens the first task once its line has been heard; HideRepeat1 takes the touches and the repeat
// button away again.
void DirectionsBoxGame::ShowRepeat1()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsBoxGame::ShowRepeat1);
    InitHelper();
    SetRaycaster(true);
    GameEventManager::TriggerShowButtonRepetition();
    _repeatTask1.Subscribe();
}

void DirectionsBoxGame::HideRepeat1()
{
    SetRaycaster(false);
    _repeatTask1.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
}

void DirectionsBoxGame::ShowRepeat2()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsBoxGame::ShowRepeat2);
    InitHelper();
    SetRaycaster(true);
    GameEventManager::TriggerShowButtonRepetition();
    _repeatTask2.Subscribe();
}

void DirectionsBoxGame::HideRepeat2()
{
    SetRaycaster(false);
    _repeatTask2.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
}

void DirectionsBoxGame::OnDestroy()
{
    _repeatTask1.Unsubscribe();
    _repeatTask2.Unsubscribe();
}

// A repeat is ignored while the teacher is speaking, so lines do not overlap. ShowRepeat1 has
// already left the audio event by then, so the end of a repeat does not open the task again.
void DirectionsBoxGame::Task1()
{
    if (auto* t = teacher.Get(); t && !t->IsPlaying()) t->Round1();
}

void DirectionsBoxGame::Task2()
{
    if (auto* t = teacher.Get(); t && !t->IsPlaying()) t->Round2();
}

void DirectionsBoxGame::StopHint()
{
    if (auto* h = hintController.Get()) h->StopHint();
}

// Comes when an apple has landed, 0.5 s after its IsOnPlace was set. If the last two apples are
// dropped 0.3 s apart, the first landing already finds both flags set and starts round 2; the
// second landing then finds the flags cleared and returns, and the round2 test keeps it from
// starting a hint.
void DirectionsBoxGame::CheckIn()
{
    if (!round2) InitHelper();
    for (const auto& apple : apples)
        if (apple && !apple->IsOnPlace) return;
    round2 = true;
    StopHint();
    HideRepeat1();
    teacher->Stop();
    teacher->Round2();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsBoxGame::ShowRepeat2);
    // The flags now mean "out of the basket", so they are cleared before CheckOut first reads
    // them.
    for (const auto& apple : apples)
        if (auto* a = apple.Get()) {
            a->canDrag = true;
            a->IsOnPlace = false;
            a->OnItemOutBasket.Add(this, &DirectionsBoxGame::CheckOut);
        }
}

// DropTest raises this event straight after setting IsOnPlace, so the apple just dropped already
// counts. If it was the last, the hint started here is stopped again below.
void DirectionsBoxGame::CheckOut()
{
    InitHelper();
    for (const auto& apple : apples)
        if (apple && !apple->IsOnPlace) return;
    HideRepeat2();
    if (auto* b = basket.Get()) b->Hide();
    for (const auto& apple : apples)
        if (auto* a = apple.Get()) a->Hide();
    StopHint();
    teacher->Stop();
    EndWithTeacher();
}

// `finishes` serves the hints alone: DropTest accepts any object that has a Finish component.
engine::Transform* DirectionsBoxGame::RandomFinish()
{
    if (finishes.size() < 2 || !finishes[0] || !finishes[1]) {
        engine::Log::Warning("DirectionsBoxGame: the lesson needs two drop areas outside the basket; no hint");
        return nullptr;
    }
    return finishes[std::size_t(engine::Random::Range(0, 2))]->GetTransform();
}

// Hints at the first apple not yet on place: towards the basket in the first task, towards a drop
// area in the second. With apple 0 placed and apple 1 not, the hint starts at apple 1. When all
// are placed, the first placed apple is shown going to a drop area.
void DirectionsBoxGame::InitHelper()
{
    auto* h = hintController.Get();
    if (!h) return;
    BoxDraggableItem* apple = nullptr;
    for (const auto& a : apples)
        if (a && !a->IsOnPlace) {
            apple = a.Get();
            break;
        }
    engine::Transform* target = nullptr;
    if (apple) {
        if (round2) target = RandomFinish();
        else if (auto* b = basket.Get()) target = b->GetTransform();
    } else {
        for (const auto& a : apples)
            if (a && a->IsOnPlace) {
                apple = a.Get();
                break;
            }
        if (!apple) return;
        target = RandomFinish();
    }
    if (!target) return;
    // Each callback chooses again, so the next hint follows the apples' present state.
    h->StartHint(apple->GetTransform()->Position(), target->Position(), [self = engine::Ref<DirectionsBoxGame>(this)] {
        if (auto* game = self.Get()) game->InitHelper();
    });
}

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
