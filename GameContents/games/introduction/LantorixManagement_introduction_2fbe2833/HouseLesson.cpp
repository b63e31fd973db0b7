/*
 * Runs a lesson on near and far in two parts. First a tree and then a car are shown and slid to
 * the house, with steps that wait in turn for the teacher's line and for the picture's arrival.
 * Then each has a drag task of two rounds on the same item: a right drop in the near round is
 * praised, and OnRight turns the item over to the far round by changing its Id, home and isFar
 * flag. The far round's right drop raises OnRoundEnded, which takes the lesson to the next task or
 * back to the teacher. As in the hands lesson, each handler removes itself when it runs, because
 * the events are used again.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HouseLesson.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HandsLesson.h"
#include "GameContents/kits/presented_lesson_kit/DirectionSfxPlayer.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

using PresentedLessonKit::DirectionSfxPlayer;
using PresentedLessonKit::Sfx;

// ---------------------------------------------------------------- the introduction's pictures

void HouseGameItem::Show()
{
    if (canvasGroup) engine::DOFade(canvasGroup, 1.0f, 0.5f);
}

void HouseGameItem::Hide()
{
    if (canvasGroup) engine::DOFade(canvasGroup, 0.0f, 0.5f);
}

void HouseGameItem::MoveToHouse()
{
    auto* place = placeholder.Get();
    // Only x changes, so the picture keeps its height. Without a placeholder it tweens to its own
    // x, so that the completion the lesson waits for still comes.
    const float x = place ? place->Position().x : GetTransform()->Position().x;
    engine::Ref<HouseGameItem> self = this;
    engine::DOMoveX(GetTransform(), x, 1.0f).OnComplete([self] {
        if (auto* item = self.Get()) item->OnMoveCompleted.Raise();
    });
}

// ---------------------------------------------------------------- the drag tasks

void HouseDraggableItem::Show()
{
    // Read first, as both the hint and a wrong drop's way home use it. The object has to be active
    // before this call, or `begin` below returns without speech and dragging never opens.
    defaultPos = GetTransform()->Position();
    if (auto* h = helper.Get()) h->Activate(defaultPos, helperTarget ? helperTarget->Position() : defaultPos);
    engine::Ref<HouseDraggableItem> self = this;
    auto begin = [self] {
        auto* item = self.Get();
        if (!item || !item->GetSceneObject()->ActiveInHierarchy()) return;
        item->StartRoutine(item->PlayAudio(item->closeAudio));
        item->OnAudioEnded.Add(item, &HouseDraggableItem::ShowRepeat1);
    };
    // Speech waits for the fade when there is an image and starts at once when there is none.
    // Dragging opens later still, in ShowRepeat1, when the near line has ended.
    if (image) engine::DOFade(image, 1.0f, 0.5f).OnComplete(begin);
    else begin();
}

void HouseDraggableItem::Hide()
{
    engine::Ref<HouseDraggableItem> self = this;
    if (!image) {
        GetSceneObject()->SetActive(false);
        return;
    }
    engine::DOFade(image, 0.0f, 0.5f).OnComplete([self] {
        if (auto* item = self.Get()) item->GetSceneObject()->SetActive(false);
    });
}

engine::Routine HouseDraggableItem::PlayAudio(engine::AudioClipPtr audioClip)
{
    // Stopping the source lets a new line cut off the old one. An older PlayAudio that is still
    // waiting watches the same source, so it then ends with the new line and raises the event too;
    // handlers that remove themselves still run once.
    if (audioSource) audioSource->Stop();
    // With nothing to play, the routine yields once before going on, so OnAudioEnded is not raised
    // before the caller, who adds its handler after StartRoutine, has done so.
    if (audioSource && audioClip) audioSource->PlayOneShot(audioClip);
    else co_yield nullptr;
    while (audioSource && audioSource->IsPlaying()) co_yield nullptr;
    OnAudioEnded.Raise();
}

void HouseDraggableItem::ShowRepeat1()
{
    // The praise and the far line raise this event as well. Left on, this handler would open
    // dragging and the near round's button again during the change of rounds.
    OnAudioEnded.Remove(this, &HouseDraggableItem::ShowRepeat1);
    canDrag = true;
    GameEventManager::TriggerShowButtonRepetition();
    _repeatFrontTask.Subscribe();
}

void HouseDraggableItem::ShowRepeat2()
{
    // The far round's counterpart: dragging, shut since the near drop, opens again here.
    OnAudioEnded.Remove(this, &HouseDraggableItem::ShowRepeat2);
    canDrag = true;
    GameEventManager::TriggerShowButtonRepetition();
    _repeatBehindTask.Subscribe();
}

void HouseDraggableItem::HideRepeat1()
{
    // Dragging and the repeat button are shut together, so the item cannot be taken while it
    // slides into place.
    canDrag = false;
    _repeatFrontTask.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
}

void HouseDraggableItem::HideRepeat2()
{
    canDrag = false;
    _repeatBehindTask.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
}

void HouseDraggableItem::OnDestroy()
{
    // Releases both without asking which round was running, since the item can be destroyed in
    // either.
    _repeatFrontTask.Unsubscribe();
    _repeatBehindTask.Unsubscribe();
}

void HouseDraggableItem::FrontTask()
{
    // Clicks during speech are ignored, so lines do not overlap. The clip is played directly, not
    // through PlayAudio, so a replay raises no OnAudioEnded and moves nothing on.
    if (audioSource && !audioSource->IsPlaying() && closeAudio) audioSource->PlayOneShot(closeAudio);
}

void HouseDraggableItem::BehindTask()
{
    if (audioSource && !audioSource->IsPlaying() && farAudio) audioSource->PlayOneShot(farAudio);
}

void HouseDraggableItem::OnPointerDown(engine::PointerEventData&)
{
    if (canDrag) Sfx(&DirectionSfxPlayer::Tap);
}

void HouseDraggableItem::DropTest(engine::Vector2 screen)
{
    isDrag = false;
    bool matched = false;
    const int wanted = Id;
    for (auto* hit : HitsAt(screen, GetSceneObject()->Name())) {
        auto* area = hit->GetComponent<DragTarget>();
        // Areas with another Id are passed over without counting as an error; the drop is wrong
        // only if no hit matches. An item with Id 1 looks for area 1 in the near round and, after
        // OnRight's increment, for area 2 in the far round.
        if (!area || area->Id != wanted) continue;
        matched = true;
        canDrag = false;
        const auto at = area->GetTransform()->Position();
        if (!isFar) {
            // The hint is already turned to the far round's target, while OnRight handles the
            // slide, the praise and the next line.
            if (auto* h = helper.Get()) h->Activate(GetTransform()->Position(), starthelperTarget ? starthelperTarget->Position() : at);
            StartRoutine(OnRight(at));
            continue;
        }
        // The last right drop: the hint is ended and the lesson told only after the 0.5 s slide,
        // so the item is not hidden on its way.
        HideRepeat2();
        engine::Ref<HouseDraggableItem> self = this;
        engine::DOMove(GetTransform(), AlongX(at.x), 0.5f).OnComplete([self] {
            auto* item = self.Get();
            if (!item) return;
            if (auto* h = item->helper.Get()) h->DontNeedShowHelp();
            item->OnRoundEnded.Raise();
        });
        return;
    }
    if (matched) return;
    Sfx(&DirectionSfxPlayer::Wrong);
    if (auto* h = helper.Get()) {
        // The running hint is ended before a new one is set. The direction depends on the round:
        // towards helperTarget in the near one, towards starthelperTarget in the far one, with
        // defaultPos in place of either if it is missing.
        h->DontNeedShowHelp();
        const auto nearSpot = helperTarget ? helperTarget->Position() : defaultPos;
        const auto farSpot = starthelperTarget ? starthelperTarget->Position() : defaultPos;
        if (isFar) h->Activate(nearSpot, farSpot);
        else h->Activate(farSpot, nearSpot);
    }
    GoToDefault();
}

engine::Routine HouseDraggableItem::OnRight(engine::Vector3 target)
{
    HideRepeat1();
    engine::DOMove(GetTransform(), AlongX(target.x), 0.5f);
    StartRoutine(PlayAudio(compliment));
    // Longer than the 0.5 s slide, so the item has come to rest before its position is read below.
    co_await engine::WaitForSeconds{1.5f};
    // The far line cuts a longer praise short.
    StartRoutine(PlayAudio(farAudio));
    // Added only now, so that praise ending within the 1.5 s does not open the far round before
    // its line is spoken.
    OnAudioEnded.Add(this, &HouseDraggableItem::ShowRepeat2);
    ++Id;
    // The near spot becomes home: a wrong drop in the far round returns the item there, not to
    // where the task began.
    defaultPos = GetTransform()->Position();
    isFar = true;
}

// ---------------------------------------------------------------- the lesson

void DirectionsHouseGame::Awake() { engine::SoundManager::StopAll(); }

void DirectionsHouseGame::ShowTree()
{
    if (auto* t = tree.Get()) t->Show();
    teacher->Tree();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsHouseGame::TreeToHouse);
}

void DirectionsHouseGame::TreeToHouse()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsHouseGame::TreeToHouse);
    if (auto* t = tree.Get()) {
        // Added before the move starts. From here the step waits for the picture to arrive and not
        // for the teacher.
        t->OnMoveCompleted.Add(this, &DirectionsHouseGame::TreeArrived);
        t->MoveToHouse();
    }
}

void DirectionsHouseGame::TreeArrived()
{
    if (auto* t = tree.Get()) t->OnMoveCompleted.Remove(this, &DirectionsHouseGame::TreeArrived);
    teacher->TreeClose();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsHouseGame::ShowCar);
}

void DirectionsHouseGame::ShowCar()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsHouseGame::ShowCar);
    // Both fades last 0.5 s, so the tree goes out as the car comes in.
    if (auto* t = tree.Get()) t->Hide();
    if (auto* c = car.Get()) c->Show();
    teacher->Car();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsHouseGame::CarToHouse);
}

void DirectionsHouseGame::CarToHouse()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsHouseGame::CarToHouse);
    if (auto* c = car.Get()) {
        c->OnMoveCompleted.Add(this, &DirectionsHouseGame::CarArrived);
        c->MoveToHouse();
    }
}

void DirectionsHouseGame::CarArrived()
{
    if (auto* c = car.Get()) c->OnMoveCompleted.Remove(this, &DirectionsHouseGame::CarArrived);
    teacher->CarClose();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsHouseGame::InitMiniGame);
}

void DirectionsHouseGame::InitMiniGame()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsHouseGame::InitMiniGame);
    if (auto* c = car.Get()) c->Hide();
    teacher->MiniGame();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionsHouseGame::ShowTreeGame);
}

void DirectionsHouseGame::ShowTreeGame()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionsHouseGame::ShowTreeGame);
    if (auto* d = treeDrag.Get()) {
        // Has to precede Show, whose speech only starts on an active object.
        d->GetSceneObject()->SetActive(true);
        d->Show();
        d->OnRoundEnded.Add(this, &DirectionsHouseGame::ShowCarGame);
        return;
    }
    engine::Log::Warning("DirectionsHouseGame: no tree task; the car's follows");
    ShowCarGame();
}

void DirectionsHouseGame::ShowCarGame()
{
    // Reached when the tree's far round ends, or directly when there is no tree task; hence the
    // test before unbinding and hiding it.
    if (auto* d = treeDrag.Get()) {
        d->OnRoundEnded.Remove(this, &DirectionsHouseGame::ShowCarGame);
        d->Hide();
    }
    if (auto* d = carDrag.Get()) {
        d->GetSceneObject()->SetActive(true);
        d->Show();
        d->OnRoundEnded.Add(this, &DirectionsHouseGame::MiniGameEnded);
        return;
    }
    engine::Log::Warning("DirectionsHouseGame: no car task; the teacher comes back");
    MiniGameEnded();
}

void DirectionsHouseGame::MiniGameEnded()
{
    // Likewise reached with or without a car task, so the lesson ends with the teacher in both
    // cases.
    if (auto* d = carDrag.Get()) {
        d->OnRoundEnded.Remove(this, &DirectionsHouseGame::MiniGameEnded);
        d->Hide();
    }
    EndWithTeacher();
}

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
