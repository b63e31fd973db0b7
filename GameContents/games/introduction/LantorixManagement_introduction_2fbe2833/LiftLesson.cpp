/*
 * Runs the up-and-down lesson as a chain of events: a teacher line or a rig animation ends, its
 * handler takes itself off the event, starts the next line or motion and subscribes the next
 * handler. The gnome's demonstration leads to StartMiniGame, after which the child's presses drive
 * the lift through LiftUp and LiftDown. `liftUp` decides which button applies, and `isRuning`
 * turns presses away while a ride or the line after it is under way. FinishMiniGame hides the lift
 * and passes control to the teacher's ending.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/LiftLesson.h"

#include "GameContents/kits/lantorix_kit/Wiggle.h"
#include "GameContents/kits/presented_lesson_kit/DirectionSfxPlayer.h"
#include "GameContents/kits/presented_lesson_kit/RigTracks.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/GraphicRaycaster.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

using PresentedLessonKit::DirectionSfxPlayer;
using PresentedLessonKit::LiftGameTeacher;
using PresentedLessonKit::Sfx;

namespace {
// Plays `name` once; when it completes, raises `ended` and loops `then`.
template <class S, class Ended, class Then>
void OnceThenLoop(S* owner, const std::string& name, Ended ended, Then then)
{
    owner->PlayAnimation(name, false);
    engine::Ref<S> self = owner;
    // The figure is looked up again through a Ref because it may be gone when the animation
    // completes. Listeners run before the loop starts, so an animation that a listener puts on
    // this rig gives way to `then`.
    PresentedLessonKit::WhenRigCompletes(owner->animator.Get(), [self, ended, then] {
        auto* s = self.Get();
        if (!s) return;
        (s->*ended).Raise();
        s->PlayAnimation(s->*then, true);
    });
}
} // namespace

// ---------------------------------------------------------------- the figures

void UpDownFigure::PlayAnimation(const std::string& animName, bool loop)
{
    PresentedLessonKit::PlayRebuilt(animator.Get(), animName, loop);
}

void UpDownFigure::Show()
{
    // The fade and the idle loop start together, so the figure is already moving while it appears.
    if (animator) engine::DOFade(animator, 1.0f, 0.5f);
    PlayAnimation(idle, true);
}

void UpDownFigure::Hide()
{
    if (animator) engine::DOFade(animator, 0.0f, 0.5f);
}

// The gnome stays in `idle2` after the rise and returns to `idle` only once Down has played
// through.
void GnomAnimationState::Up() { OnceThenLoop(this, up, &GnomAnimationState::OnUpEnded, &GnomAnimationState::idle2); }

void GnomAnimationState::Down() { OnceThenLoop(this, down, &GnomAnimationState::OnDownEnded, &GnomAnimationState::idle); }

// ---------------------------------------------------------------- the lift

void LiftAnimationState::Show()
{
    // The canvas group fades along with the rig that the base class fades, both over half a
    // second.
    if (canvasGroup) engine::DOFade(canvasGroup, 1.0f, 0.5f);
    UpDownFigure::Show();
}

void LiftAnimationState::Hide()
{
    if (canvasGroup) engine::DOFade(canvasGroup, 0.0f, 0.5f);
    UpDownFigure::Hide();
}

// The wait counts from the start of the ride, not from its end: Up passes 3.8 seconds and Down
// 4.0, so a change to the length of either animation calls for a new delay.
engine::Routine LiftAnimationState::BoyAfter(float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    Sfx(&DirectionSfxPlayer::Boy);
}

void LiftAnimationState::Up()
{
    StartRoutine(BoyAfter(3.8f));
    OnceThenLoop(this, up, &LiftAnimationState::OnUpEnded, &LiftAnimationState::upIdle);
}

void LiftAnimationState::Down()
{
    StartRoutine(BoyAfter(4.0f));
    OnceThenLoop(this, down, &LiftAnimationState::OnDownEnded, &LiftAnimationState::downIdle);
}

// ---------------------------------------------------------------- the lesson

void DirectionLiftGame::EnableTouch(bool isOn)
{
    // Kept apart from the raycasters so that TouchEnabled can answer without searching the scene.
    _touch = isOn;
    // The scene's own raycasters only: switching off the whole event system would also take the
    // shell's back button away while the lift moves.
    auto* scene = GetSceneObject()->GetScene();
    for (auto* raycaster : engine::SceneObject::FindObjectsOfType<engine::GraphicRaycaster>(true))
        if (raycaster->GetSceneObject()->GetScene() == scene) raycaster->SetEnabled(isOn);
}

void DirectionLiftGame::ShowGnom()
{
    if (auto* g = gnom.Get()) g->Show();
    teacher->Gnom();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionLiftGame::GnomUp);
}

void DirectionLiftGame::GnomUp()
{
    // OnTeacherAudioEnded is shared by all the teacher's lines. A handler left on it would run
    // again at the end of the next line, so each step removes itself before it goes on.
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionLiftGame::GnomUp);
    if (auto* g = gnom.Get()) {
        g->OnUpEnded.Add(this, &DirectionLiftGame::GnomUpEnded);
        g->Up();
    }
    teacher->GnomUp();
    Sfx(&DirectionSfxPlayer::GnomUp);
}

void DirectionLiftGame::GnomUpEnded()
{
    if (auto* g = gnom.Get()) g->OnUpEnded.Remove(this, &DirectionLiftGame::GnomUpEnded);
    StartRoutine(GnomComesDown());
}

// Holds the gnome in the air for half a second between the two motions, so that up and down are
// seen as separate.
engine::Routine DirectionLiftGame::GnomComesDown()
{
    co_await engine::WaitForSeconds{0.5f};
    if (auto* g = gnom.Get()) {
        g->OnDownEnded.Add(this, &DirectionLiftGame::GnomDownEnded);
        g->Down();
    }
    teacher->GnomDown();
}

void DirectionLiftGame::GnomDownEnded()
{
    if (auto* g = gnom.Get()) g->OnDownEnded.Remove(this, &DirectionLiftGame::GnomDownEnded);
    // The two lines may overlap on the one voice: the task begins when both have ended.
    teacher->GnomEnd();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionLiftGame::StartMiniGame);
}

// The buttons get their listeners only here, so presses during the gnome's part do nothing. The
// teacher is stopped before Round1 so that the task line starts on a quiet voice.
void DirectionLiftGame::StartMiniGame()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionLiftGame::StartMiniGame);
    if (auto* g = gnom.Get()) g->Hide();
    if (auto* area = miniGame.Get()) area->SetActive(true);
    if (auto* l = lift.Get()) l->Show();
    if (auto* b = upButton.Get()) b->OnClick().AddListener(this, &DirectionLiftGame::LiftUp);
    if (auto* b = downButton.Get()) b->OnClick().AddListener(this, &DirectionLiftGame::LiftDown);
    teacher->Stop();
    teacher->Round1();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionLiftGame::ShowRepeat1);
}

// Runs when the first task line has ended. It removes itself first, so a replay of Round1 through
// the repeat button does not add a second Round1 subscription.
void DirectionLiftGame::ShowRepeat1()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionLiftGame::ShowRepeat1);
    InitHint();
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::OnButtonRepetitionClick().Add(teacher.Get(), &LiftGameTeacher::Round1);
}

// Must run before ShowRepeat2 adds its own subscription; otherwise one press of the repeat button
// would ask for both task lines.
void DirectionLiftGame::HideRepeat1()
{
    if (auto* t = teacher.Get()) GameEventManager::OnButtonRepetitionClick().Remove(t, &LiftGameTeacher::Round1);
    GameEventManager::TriggerHideButtonRepetition();
}

void DirectionLiftGame::ShowRepeat2()
{
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionLiftGame::ShowRepeat2);
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::OnButtonRepetitionClick().Add(teacher.Get(), &LiftGameTeacher::Round2);
}

void DirectionLiftGame::HideRepeat2()
{
    if (auto* t = teacher.Get()) GameEventManager::OnButtonRepetitionClick().Remove(t, &LiftGameTeacher::Round2);
    GameEventManager::TriggerHideButtonRepetition();
}

// The repeat button's event is reached through GameEventManager, not through a member of the
// lesson, and its subscriber is the teacher. The lesson may close in either round, so both
// subscriptions are taken off.
void DirectionLiftGame::OnDestroy()
{
    if (auto* t = teacher.Get()) {
        GameEventManager::OnButtonRepetitionClick().Remove(t, &LiftGameTeacher::Round1);
        GameEventManager::OnButtonRepetitionClick().Remove(t, &LiftGameTeacher::Round2);
    }
}

void DirectionLiftGame::InitHint()
{
    auto* h = helper.Get();
    // The hint points at the button that applies now: with `liftUp` false it is the up button, and
    // once LiftUp has set it the down button. The callback comes back here, so the target is
    // chosen afresh each time.
    auto* button = liftUp ? downButton.Get() : upButton.Get();
    if (!h || !button) return;
    const auto at = button->GetTransform()->Position();
    h->StartHint(at, at, [self = engine::Ref<DirectionLiftGame>(this)] {
        if (auto* game = self.Get()) game->InitHint();
    });
}

void DirectionLiftGame::BreakButton(engine::Transform* button, engine::Image* image, std::shared_ptr<engine::Sprite> normal)
{
    Sfx(&DirectionSfxPlayer::Wrong);
    engine::Ref<DirectionLiftGame> self = this;
    // The shake outlasts this call, so the image and the lesson are held by Ref and checked at the
    // end, while the shared pointer keeps the normal sprite alive. The hint starts again here
    // because the press stopped it.
    engine::Ref<engine::Image> img = image;
    LantorixKit::Wiggle(button, [self, img, normal] {
        if (auto* i = img.Get()) i->SetSprite(normal);
        if (auto* game = self.Get()) game->InitHint();
    });
}

void DirectionLiftGame::LiftUp()
{
    if (auto* h = helper.Get()) h->StopHint();
    if (auto* img = upImage.Get()) img->SetSprite(upPressed);
    // The first press finds both flags false and starts the ride. A further up press finds
    // `liftUp` true and only shakes the button, whose normal sprite returns when the shake ends.
    if (liftUp || isRuning) {
        BreakButton(upButton ? upButton->GetTransform() : nullptr, upImage.Get(), upDefault);
        return;
    }
    isRuning = true;
    HideRepeat1();
    liftUp = true;
    EnableTouch(false);
    if (auto* l = lift.Get()) {
        l->Up();
        l->OnUpEnded.Add(this, &DirectionLiftGame::UpArrived);
    }
    Sfx(&DirectionSfxPlayer::LiftUp);
    teacher->OnTeacherAudioEnded.Add(this, &DirectionLiftGame::ActivateDownButton);
}

// Touches come back as soon as the lift is up, but `isRuning` is still set, so a press before
// ActivateDownButton has run only shakes.
void DirectionLiftGame::UpArrived()
{
    if (auto* l = lift.Get()) l->OnUpEnded.Remove(this, &DirectionLiftGame::UpArrived);
    EnableTouch(true);
    if (auto* img = upImage.Get()) img->SetSprite(upDefault);
    teacher->Stop();
    teacher->Round2();
    teacher->OnTeacherAudioEnded.Add(this, &DirectionLiftGame::ShowRepeat2);
}

void DirectionLiftGame::ActivateDownButton()
{
    // Clearing `isRuning` is what lets the down button work; the hint then aims at it, as `liftUp`
    // is already true.
    teacher->OnTeacherAudioEnded.Remove(this, &DirectionLiftGame::ActivateDownButton);
    isRuning = false;
    InitHint();
}

void DirectionLiftGame::LiftDown()
{
    if (auto* h = helper.Get()) h->StopHint();
    if (auto* img = downImage.Get()) img->SetSprite(downPressed);
    // Needs the lift up and at rest. Before the first ride `liftUp` is false, and during the ride
    // up `isRuning` is true, so in both cases the press shakes.
    if (!liftUp || isRuning) {
        BreakButton(downButton ? downButton->GetTransform() : nullptr, downImage.Get(), downDefault);
        return;
    }
    isRuning = true;
    // The ride down is the last task, so the buttons give up their listeners and `isRuning` is not
    // cleared again.
    if (auto* b = upButton.Get()) b->OnClick().RemoveAllListeners();
    if (auto* b = downButton.Get()) b->OnClick().RemoveAllListeners();
    HideRepeat2();
    liftUp = false;
    EnableTouch(false);
    if (auto* l = lift.Get()) {
        l->Down();
        l->OnDownEnded.Add(this, &DirectionLiftGame::FinishMiniGame);
    }
    Sfx(&DirectionSfxPlayer::LiftDown);
    if (auto* h = helper.Get()) h->GetSceneObject()->SetActive(false);
}

// Touches stay blocked from LiftDown on; BeforeFinish is where they are allowed again.
void DirectionLiftGame::FinishMiniGame()
{
    if (auto* l = lift.Get()) l->OnDownEnded.Remove(this, &DirectionLiftGame::FinishMiniGame);
    if (auto* h = helper.Get()) h->StopHint();
    if (auto* img = downImage.Get()) img->SetSprite(downDefault);
    if (auto* l = lift.Get()) l->Hide();
    EndWithTeacher();
}

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
