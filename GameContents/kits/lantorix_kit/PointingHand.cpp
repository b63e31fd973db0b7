/*
 * Runs a hint hand that waits out a countdown, fades in, taps, moves or glides, fades out and may
 * count again. The factories at the top build a PointingHandForm, and the methods below branch on
 * that form instead of on subclasses. A count runs either in Update() through playHelp and
 * timeLeft or as a Wait() routine; both lead to ShowHelpAnimation(), then Gesture(),
 * PlayhelpAnimation() and, for some forms, EndShowing(). needShowHelp says whether a hint is still
 * wanted, and the number in _showing lets late tween callbacks see that their showing is over. The
 * two hands at the end change the course through hooks.
 */
#include "GameContents/kits/lantorix_kit/PointingHand.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::LantorixKit {

PointingHandForm PointingHandForm::IdleHint()
{
    auto f = TapHint();
    f.targetsMiddleChild = false;
    f.count = HandCount::TimedWait;
    f.tapHold = 1.0f;
    f.showEnd = HandShowEnd::Hidden;
    // The next count starts together with the fade-out, so the countdown includes the fade instead
    // of following it.
    f.nextCount = HandNextCount::AtFadeOutStart;
    return f;
}

PointingHandForm PointingHandForm::EndlessHint()
{
    auto f = TapHint();
    f.targetsMiddleChild = false;
    f.showEnd = HandShowEnd::AtAlphaZero;
    // A stop ends the routines only: a fade-in under way still ends and taps on the hidden hand.
    f.stop = HandStop::Routines;
    return f;
}

PointingHandForm PointingHandForm::DragHint() { return {}; }

PointingHandForm PointingHandForm::PieceHint()
{
    PointingHandForm f;
    f.start = HandStart::WhereItStands;
    f.sideToSideAllowed = false;
    // A stop with this value ends no routine or tween. A wait still running reaches its end, finds
    // needShowHelp cleared and shows nothing.
    f.stop = HandStop::FlagsOnly;
    return f;
}

PointingHandForm PointingHandForm::SortHint()
{
    PointingHandForm f = PieceHint();
    f.countdown = 5.0f;
    return f;
}

// Base of many other forms, directly or through IdleHint(), EndlessHint() and PipeHint(). A field
// changed here reaches each of those that doesn't set it again, so check them before editing.
PointingHandForm PointingHandForm::TapHint()
{
    PointingHandForm f;
    f.start = HandStart::WhereItStands;
    f.gesture = HandGesture::TapAndRelease;
    f.sideToSideAllowed = false;
    f.targetsMiddleChild = true;
    f.stopClearsTracks = true;
    return f;
}

PointingHandForm PointingHandForm::FarmHint()
{
    auto f = TapHint();
    f.targetsMiddleChild = false;
    f.startKeepsDontNeedShow = true;
    return f;
}

PointingHandForm PointingHandForm::TouchStopHint()
{
    auto f = TapHint();
    f.stopsOnTouch = true;
    return f;
}

PointingHandForm PointingHandForm::PipeHint()
{
    auto f = TapHint();
    f.targetsMiddleChild = false;
    // After a showing the hand doesn't count again by itself. It calls onShowingEnded, and whoever
    // set that hook has to start the next count.
    f.after = HandAfterShowing::AskForNext;
    return f;
}

PointingHandForm PointingHandForm::PipeGameHint()
{
    auto f = PipeHint();
    f.stop = HandStop::Routines;
    return f;
}

// Base of the factory, number, fruit, picture and clock forms, and through PictureHint() of the
// glide and letter forms. Changes here spread to those unless they set the field again.
PointingHandForm PointingHandForm::PlanetHint()
{
    PointingHandForm f;
    f.countdown = 10.0f;
    f.start = HandStart::WhereItStands;
    f.gesture = HandGesture::TapAndRelease;
    f.sideToSideAllowed = false;
    f.stop = HandStop::FlagsOnly;
    f.stopClearsTracks = true;
    f.showEnd = HandShowEnd::Hidden;
    f.nextCount = HandNextCount::AtFadeOutStart;
    f.tapHold = 1.0f;
    f.startStopsRoutines = true;
    f.hiddenAtStart = true;
    return f;
}

PointingHandForm PointingHandForm::FactoryHint()
{
    auto f = PlanetHint();
    f.count = HandCount::TimedWait;
    f.startStopsRoutines = false;
    f.hiddenAtStart = false;
    // With logsCount set, StopHelpAnimation() also stops the remembered count. Ending the fade-out
    // without that call lets the count that began with the fade-out live on.
    f.showEnd = HandShowEnd::Left;
    f.startsOnEnable = true;
    f.logsCount = true;
    f.countsWholeSeconds = true;
    return f;
}

PointingHandForm PointingHandForm::NumberHint()
{
    auto f = PlanetHint();
    f.startsOnlyWhenActive = true;
    return f;
}

PointingHandForm PointingHandForm::FruitHint()
{
    auto f = PlanetHint();
    f.startClearsGraphic = true;
    f.inactiveStartIgnored = true;
    return f;
}

PointingHandForm PointingHandForm::PictureHint()
{
    auto f = PlanetHint();
    f.countdown = 8.0f;
    f.count = HandCount::TimedWait;
    f.fadeDuration = 0.5f;
    f.startStopsRoutines = false;
    f.remembersNextCount = false;
    // This makes DontNeedShowHelp() take its own early branch, so the FlagsOnly stop inherited
    // from PlanetHint() has no say for this form.
    f.stopEndsCount = true;
    f.gestureNeedsWish = true;
    return f;
}

PointingHandForm PointingHandForm::GlideHint()
{
    auto f = PictureHint();
    f.gesture = HandGesture::GlideWhileTapping;
    f.activateStopsHint = true;
    f.remembersNextCount = true;
    // Works together with the return home: a stop takes the hand's present position as the glide
    // target before hiding moves the hand back to defPos.
    f.stopAimsWhereItStands = true;
    f.hideReturnsHome = true;
    return f;
}

PointingHandForm PointingHandForm::CountdownHint()
{
    auto f = EndlessHint();
    f.stopClearsTracks = false;
    // The reach of Sweep() to each side, in local units of the graphic's parent. It is used only
    // when the game has also armed sideSweep.
    f.sweep = 350.0f;
    f.gestureStopsEarlier = true;
    return f;
}

PointingHandForm PointingHandForm::SortFallHint()
{
    auto f = CountdownHint();
    f.sweep = 0;
    f.gestureStopsEarlier = false;
    f.showEnd = HandShowEnd::AtLocalZero;
    return f;
}

PointingHandForm PointingHandForm::RainHint()
{
    auto f = IdleHint();
    f.countdown = 11.0f;
    f.fadeDuration = 0.5f;
    f.stop = HandStop::FlagsOnly;
    // StartCount() leaves an earlier wait running in this form, and a wait that runs out shows the
    // hand as long as needShowHelp is set.
    f.countStopsEarlier = false;
    return f;
}

PointingHandForm PointingHandForm::LetterHint()
{
    auto f = PictureHint();
    f.activateStopsHint = true;
    f.remembersNextCount = true;
    return f;
}

PointingHandForm PointingHandForm::ClockHint()
{
    auto f = PlanetHint();
    f.countdown = 8.0f;
    f.count = HandCount::TimedWait;
    f.startStopsRoutines = false;
    f.remembersNextCount = false;
    f.activateStopsCount = false;
    f.wantedAtStart = true;
    return f;
}

PointingHandForm PointingHandForm::LeafHint()
{
    auto f = TapHint();
    f.targetsMiddleChild = false;
    f.after = HandAfterShowing::Nothing;
    f.wantedAtStart = true;
    return f;
}

PointingHandForm PointingHandForm::BalloonHint()
{
    auto f = IdleHint();
    f.countdown = 9.0f;
    // The inherited Hidden end would call StopHelpAnimation(), which switches the whole object off
    // in this form and would end the count begun at the fade-out. This end leaves the object
    // active.
    f.showEnd = HandShowEnd::AtAlphaZero;
    f.stopDeactivates = true;
    f.countsWholeSeconds = true;
    f.countStopsOnlyItsWait = true;
    f.remembersNextCount = false;
    return f;
}

PointingHandForm PointingHandForm::BeeHint()
{
    auto f = EndlessHint();
    f.after = HandAfterShowing::AskForNext;
    return f;
}

PointingHandForm PointingHandForm::FoodHint()
{
    auto f = IdleHint();
    f.fadeDuration = 0.5f;
    f.activateCountsAtScaleOne = true;
    f.keepsUpright = true;
    return f;
}

PointingHandForm PointingHandForm::FindLetterHint()
{
    auto f = IdleHint();
    f.countdown = 10.0f;
    f.stop = HandStop::FlagsOnly;
    f.countStopsEarlier = false;
    f.inactiveStartIgnored = true;
    f.startLeavesHand = true;
    f.countsWholeSeconds = true;
    return f;
}

PointingHandForm PointingHandForm::BirdHint()
{
    auto f = EndlessHint();
    f.tapHold = 1.0f;
    return f;
}

PointingHandForm PointingHandForm::PresentHint()
{
    auto f = EndlessHint();
    f.tapHold = 1.0f;
    f.stopClearsTracks = false;
    f.showEnd = HandShowEnd::AtLocalZero;
    f.after = HandAfterShowing::AskForNext;
    // The target's state, not the hand's own, decides whether a showing may begin; see
    // AimAtLiveTarget().
    f.showsOnTarget = true;
    return f;
}

PointingHand::PointingHand(PointingHandForm handForm) : form(handForm), timeLeft(handForm.countdown) {}

void PointingHand::Awake()
{
    // Hidden from creation, before its enabling begins the first count.
    if (form.startsOnEnable) StopHelpAnimation();
}

void PointingHand::OnEnable()
{
    if (form.startsOnEnable) StartRoutine(Wait());
}

void PointingHand::Start()
{
    // `sideSweep` starts clear; a game may arm it in the same first frame, before or after this.
    if (form.hideReturnsHome) defPos = GetTransform()->Position();
    // Stands before the early returns below, so it applies whatever way the form counts.
    if (form.startClearsGraphic) {
        if (auto* group = _canvasGroup.Get()) group->SetAlpha(1);
        if (auto* graphic = _helpRigVisual.Get()) {
            auto c = graphic->Color();
            c.a = 0;
            graphic->SetColor(c);
        }
    }
    // These forms keep the graphic as it is at this point: either Awake() has hidden it and
    // OnEnable() has begun the count, or the scene's own look is to stay.
    if (form.startsOnEnable || form.startLeavesHand) return;
    if (form.wantedAtStart && form.count == HandCount::TimedWait) {
        StopHelpAnimation();
        needShowHelp = true;
        return;
    }
    if (form.count == HandCount::TimedWait) {
        // Hidden until a count has run out.
        if (!needShowHelp) StopHelpAnimation();
        return;
    }
    // The group is made opaque and the graphic's own alpha set to 0, so the first fade-in runs
    // from invisible and the group doesn't dim it.
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1);
    if (auto* graphic = _helpRigVisual.Get()) {
        auto c = graphic->Color();
        c.a = 0;
        graphic->SetColor(c);
    }
    if (form.hiddenAtStart) StopHelpAnimation();
    if (form.wantedAtStart) needShowHelp = true;
}

// Ends a count or a showing without hiding the graphic. The move and fade-out tweens aren't held
// in a member, so they can't be killed here; raising _showing makes their callbacks do nothing. A
// showing that captured 4, for example, finds 5 and returns.
void PointingHand::StopCounting()
{
    if (_wait) StopRoutine(_wait);
    if (_play) StopRoutine(_play);
    if (_fadeIn.IsActive()) _fadeIn.Kill();
    _wait = {};
    _play = {};
    ++_showing;
}

// needShowHelp is set at the start and tested again in ShowHelpAnimation() at the end. A stop in
// between therefore silences the wait even where its routine goes on running.
engine::Routine PointingHand::Wait()
{
    if (form.logsCount) engine::Log::Info("Start helper");
    needShowHelp = true;
    // The fraction of a second is dropped: a countdown of 10 gives ten waits of one second, and
    // 8.5 would give eight.
    if (form.countsWholeSeconds)
        for (int i = 0; i < int(form.countdown); ++i) co_await engine::WaitForSeconds{1.0f};
    else
        co_await engine::WaitForSeconds{form.countdown};
    ShowHelpAnimation();
}

// Begins a count from its full length. The order of the checks matters: with inactiveStartIgnored
// an inactive hand is left wholly untouched, while startsOnlyWhenActive returns after
// startStopsRoutines has already ended the running routines.
void PointingHand::StartCount()
{
    if (form.inactiveStartIgnored && !GetSceneObject()->ActiveInHierarchy()) return;
    if (form.startStopsRoutines) StopAllRoutines();
    if (form.startsOnlyWhenActive && !GetSceneObject()->ActiveInHierarchy()) return;
    if (form.count == HandCount::TimedWait) {
        // A showing under way keeps its look until the next one.
        if (form.countStopsOnlyItsWait) {
            if (_wait) StopRoutine(_wait);
            _wait = {};
        } else if (form.countStopsEarlier) {
            StopCounting();
        }
        needShowHelp = true;
        _wait = StartRoutine(Wait());
        return;
    }
    needShowHelp = true;
    if (!form.startKeepsDontNeedShow) dontNeedShow = false;
    timeLeft = form.countdown;
    // From here Update() does the counting; no routine is involved, so stopping routines doesn't
    // end this kind of count.
    playHelp = true;
}

void PointingHand::StartCount(engine::Transform* start, engine::Transform* target)
{
    startPos = start;
    helperPos = target;
    StartCount();
}

void PointingHand::StartCount(engine::Vector3 position)
{
    GetTransform()->SetPosition(position);
    StartCount();
}

// A null target clears lastTarget and leaves the hand where it stands, but the count still starts.
// A form that shows on its target then shows nothing when the count runs out.
void PointingHand::StartCount(engine::Transform* target)
{
    lastTarget = target ? target->GetSceneObject() : nullptr;
    if (target) GetTransform()->SetPosition(target->Position());
    StartCount();
}

// True when a showing may begin. An active target is accepted without moving the hand again; for
// an inactive one the owner is asked for a replacement and the hand jumps there. lastTarget isn't
// changed here, so the next showing tests the same object again.
bool PointingHand::AimAtLiveTarget()
{
    auto* target = lastTarget.Get();
    if (!target) return false;
    if (target->ActiveInHierarchy()) return true;
    engine::Transform* other = onTargetGone ? onTargetGone() : nullptr;
    if (!other) return false;
    GetTransform()->SetPosition(other->Position());
    return true;
}

// Clears the handles after stopping, so a second call in a row finds nothing to do. Forms without
// activateStopsHint lose their wait here, while a gesture under way plays on.
void PointingHand::StopRemembered()
{
    if (_wait) StopRoutine(_wait);
    _wait = {};
    if (!form.activateStopsHint) return;
    if (_play) StopRoutine(_play);
    _play = {};
    // The glide of a stopped hint would otherwise carry the hand off its new place.
    if (_glide.IsActive()) _glide.Kill();
}

void PointingHand::Activate()
{
    // This path goes through StartCount(), so the form's rules for earlier counts and inactive
    // objects apply instead of the ones below.
    if (form.activateCountsAtScaleOne) {
        GetTransform()->SetLocalScale({1, 1, 1});
        StartCount();
        return;
    }
    if (form.activateStopsCount) StopRemembered();
    else needShowHelp = true;
    // A routine cannot run on an inactive object; the owner activates it again later.
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    _wait = StartRoutine(Wait());
}

// The old wait, and in some forms the old glide, is stopped before the hand is placed; a glide
// still running would overwrite the new position on its next step. pos also becomes the home that
// a hiding hand may return to.
void PointingHand::Activate(engine::Vector3 pos, engine::Vector3 targetPos)
{
    StopRemembered();
    target = targetPos;
    defPos = pos;
    GetTransform()->SetPosition(pos);
    Activate();
}

// Ends the hint as the form asks. Everything kills the held tweens and raises _showing; Routines
// ends routines but spares tweens, so a fade-in can still finish; FlagsOnly ends neither. Update()
// calls this again in each frame while dontNeedShow is set, so it has to bear repetition.
void PointingHand::DontNeedShowHelp()
{
    // The hook runs first, so what it does to the flags is overwritten by the clearing below.
    if (onStopping) onStopping();
    if (form.stopEndsCount) {
        StopRemembered();
        // Must be read before StopHelpAnimation(), which may move the hand back to defPos.
        if (form.stopAimsWhereItStands) target = GetTransform()->Position();
        needShowHelp = false;
        StopHelpAnimation();
        return;
    }
    if (form.stop == HandStop::Everything) {
        if (sequence.IsActive()) sequence.Kill();
        if (_fadeIn.IsActive()) _fadeIn.Kill();
        _wait = {};
        _play = {};
        ++_showing;
        StopAllRoutines();
    } else if (form.stop == HandStop::Routines) {
        _wait = {};
        _play = {};
        StopAllRoutines();
    }
    needShowHelp = false;
    isShow = false;
    StopHelpAnimation();
    playHelp = false;
}

// Hides at once, without a fade. Despite the name of the flag, logsCount does more than log: it
// also ends the remembered wait and gesture.
void PointingHand::StopHelpAnimation()
{
    if (form.logsCount) {
        engine::Log::Info("Stop helper");
        if (_wait) StopRoutine(_wait);
        if (_play) StopRoutine(_play);
        _wait = {};
        _play = {};
    }
    auto* graphic = _helpRigVisual.Get();
    if (form.stopDeactivates) {
        // Routines and fade-in are ended before the object goes inactive, so nothing of the old
        // showing is left to act when it is activated again.
        StopCounting();
        if (graphic)
            if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
        GetSceneObject()->SetActive(false);
        return;
    }
    if (!graphic) return;
    graphic->SetEnabled(false);
    if (form.stopClearsTracks)
        if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
    if (form.hideReturnsHome) GetTransform()->SetPosition(defPos);
}

// Reads the graphic's enabled flag, not its alpha or isShow. A hand that has faded to 0 but is
// still enabled counts as showing, so it can still follow its child and be stopped by a touch.
bool PointingHand::IsShowing() const
{
    auto* graphic = _helpRigVisual.Get();
    return graphic && graphic->Enabled();
}

// Counts a press or a touch in the frame it begins; a finger or button held down from earlier
// doesn't count.
bool PointingHand::ScreenTouchedThisFrame()
{
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (const auto& touch : engine::Input::Touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

void PointingHand::Update()
{
    if (form.keepsUpright) GetTransform()->SetRotation(engine::Quaternion::Identity());
    if (playHelp) {
        timeLeft -= engine::Time::DeltaTime();
        if (timeLeft < 0) {
            bool ready = true;
            // The middle child is looked up when the count runs out, so children added or removed
            // meanwhile are taken into account. Integer division gives index 2 for both four and
            // five children, and index 0 for a single one.
            if (form.targetsMiddleChild) {
                if (auto* parent = parentTransform.Get()) {
                    // No child yet: the count stays run out and the choice is tried next frame.
                    if (parent->ChildCount() == 0) ready = false;
                    else currentTransform = parent->GetChild(parent->ChildCount() / 2);
                }
            }
            if (ready && onCountRunOut) {
                // The owner may count again at once (a short retry), so the count is cleared first.
                timeLeft = form.countdown;
                playHelp = false;
                onCountRunOut();
            } else if (ready) {
                ShowHelpAnimation();
                playHelp = false;
            }
        }
    }
    if (dontNeedShow || (form.stopsOnTouch && IsShowing() && ScreenTouchedThisFrame())) DontNeedShowHelp();
    // Follows the child every frame while shown, since it may move under the hand.
    if (form.targetsMiddleChild && IsShowing())
        if (auto* target = currentTransform.Get()) GetTransform()->SetPosition(target->Position());
}

// Starts the fade-in, whose end starts the gesture. It returns without effect on the count: a
// caller whose hint was refused gets no retry from here.
void PointingHand::ShowHelpAnimation()
{
    if (form.showsOnTarget) {
        if (!AimAtLiveTarget()) return;
    } else if (!GetSceneObject()->ActiveInHierarchy()) {
        return;
    }
    if (!needShowHelp) return;
    auto* graphic = _helpRigVisual.Get();
    if (form.start == HandStart::AtStartPoint)
        if (auto* start = startPos.Get()) GetTransform()->SetPosition(start->Position());
    if (!graphic) return;
    graphic->SetEnabled(true);
    isShow = true;
    const int showing = _showing;
    engine::Ref<PointingHand> self = this;
    _fadeIn = engine::DOFade(_helpRigVisual, 1.0f, form.fadeDuration);
    // The hand may be destroyed, stopped or deactivated during the fade, so the callback holds a
    // Ref and checks all three before it starts a routine.
    _fadeIn.OnComplete([self, showing] {
        auto* hand = self.Get();
        if (!hand || showing != hand->_showing || !hand->GetSceneObject()->ActiveInHierarchy()) return;
        if (hand->form.gestureNeedsWish && !hand->needShowHelp) return;
        hand->Gesture(showing);
    });
}

void PointingHand::Gesture(int showing)
{
    engine::Ref<PointingHand> self = this;
    // Both tapping gestures run as a routine kept in _play. The optional stop before it keeps two
    // showings from playing over each other.
    if (form.gesture != HandGesture::MoveAndRelease) {
        if (form.gestureStopsEarlier && _play) StopRoutine(_play);
        _play = StartRoutine(PlayhelpAnimation(showing));
        if (form.sweep > 0 && sideSweep) Sweep();
        return;
    }
    auto* start = startPos.Get();
    if (form.sideToSideAllowed && leftRight && start) {
        // On a screen 1920 wide d is 128: the hand goes 128 to the right, then to 256 left of the
        // start, then back, and fades out. This path ends the showing itself and plays no release.
        const float d = float(engine::Screen::Width() / 15);
        const auto p = start->Position();
        auto* t = GetTransform();
        if (sequence.IsActive()) sequence.Kill();
        sequence = engine::Sequence::Create();
        sequence.Append(engine::DOMove(t, {p.x + d, p.y, p.z}, 0.3f))
            .Append(engine::DOMove(t, {p.x - 2 * d, p.y, p.z}, 0.6f))
            .Append(engine::DOMove(t, p, 0.3f))
            .Append(engine::DOFade(_helpRigVisual, 0.0f, 0.3f))
            .OnComplete([self, showing] {
                if (auto* hand = self.Get(); hand && showing == hand->_showing) {
                    hand->isShow = false;
                    hand->EndShowing(showing);
                }
            });
        sequence.SetLink(GetSceneObject());
        return;
    }
    auto* target = helperPos.Get();
    // With no target the hand moves to its own place, which keeps the one-second pause before the
    // release. The move isn't kept, so its callback relies on the showing number to notice a stop
    // that raised it.
    auto move = engine::DOMove(GetTransform(), target ? target->Position() : GetTransform()->Position(), 1.0f);
    move.OnComplete([self, showing] {
        auto* hand = self.Get();
        if (!hand || showing != hand->_showing || !hand->GetSceneObject()->ActiveInHierarchy()) return;
        hand->StartRoutine(hand->PlayhelpAnimation(showing));
    });
}

// Swings the graphic inside the hand while the tap plays, so the hand's own position stays free
// for other uses. With the hand at local x 100 and a sweep of 350 the graphic goes to 450, then to
// -250, then back to where it stood, in 1.2 s.
void PointingHand::Sweep()
{
    auto* graphic = _helpRigVisual.Get();
    if (!graphic) return;
    auto* g = graphic->GetTransform();
    // Built now: around the hand's own local x, back to where the graphic stands.
    const float handX = GetTransform()->LocalPosition().x;
    const float back = g->LocalPosition().x;
    if (sequence.IsActive()) sequence.Kill();
    sequence = engine::Sequence::Create();
    sequence.Append(engine::DOLocalMoveX(g, handX + form.sweep, 0.3f))
        .Append(engine::DOLocalMoveX(g, handX - form.sweep, 0.6f))
        .Append(engine::DOLocalMoveX(g, back, 0.3f));
    sequence.SetLink(GetSceneObject());
}

engine::Routine PointingHand::PlayhelpAnimation(int showing)
{
    auto* graphic = _helpRigVisual.Get();
    auto* state = graphic ? graphic->GetAnimationState() : nullptr;
    if (form.gesture == HandGesture::GlideWhileTapping) {
        if (_glide.IsActive()) _glide.Kill();
        // Lasts as long as the tap hold and the release wait together, so the hand arrives as the
        // fade-out begins: 1.3 s for a tapHold of 1.
        _glide = engine::DOMove(GetTransform(), target, form.tapHold + 0.3f);
    }
    if (form.gesture != HandGesture::MoveAndRelease) {
        if (state) state->SetAnimation(0, "tap", false);
        co_await engine::WaitForSeconds{form.tapHold};
    }
    // Fetched again because the graphic may have been destroyed during the wait; the pointers from
    // before it can't be reused.
    graphic = _helpRigVisual.Get();
    state = graphic ? graphic->GetAnimationState() : nullptr;
    if (state) state->SetAnimation(0, "release", false);
    co_await engine::WaitForSeconds{0.3f};
    engine::Ref<PointingHand> self = this;
    if (form.showEnd == HandShowEnd::Hidden) {
        // The fade-out always ends hidden, even when a new count began meanwhile.
        engine::DOFade(_helpRigVisual, 0.0f, form.fadeDuration).OnComplete([self] {
            if (auto* hand = self.Get()) {
                hand->isShow = false;
                hand->StopHelpAnimation();
            }
        });
    } else if (form.showEnd == HandShowEnd::Left) {
        engine::DOFade(_helpRigVisual, 0.0f, form.fadeDuration);
    } else {
        engine::DOFade(_helpRigVisual, 0.0f, form.fadeDuration).OnComplete([self, showing] {
            if (auto* hand = self.Get(); hand && showing == hand->_showing) {
                hand->isShow = false;
                hand->EndShowing(showing);
            }
        });
    }
    // The count overlaps the fade-out: with a countdown of 8 s and a fade of 0.5 s the hand is
    // gone for about 7.5 s. If the handle isn't remembered, StopRemembered() can't reach this
    // wait, and a cleared needShowHelp is what keeps it from showing.
    if (form.nextCount == HandNextCount::AtFadeOutStart && needShowHelp) {
        if (form.count == HandCount::TimedWait) {
            auto next = StartRoutine(Wait());
            if (form.remembersNextCount) _wait = next;
        }
        else {
            timeLeft = form.countdown;
            playHelp = true;
        }
    }
}

void PointingHand::EndShowing(int /*showing*/)
{
    // Done even when no further hint is wanted, so a hand hung on another object rests at that
    // object's origin.
    if (form.showEnd == HandShowEnd::AtLocalZero) GetTransform()->SetLocalPosition({0, 0, 0});
    // Counting again began with the fade-out.
    if (!needShowHelp || form.nextCount == HandNextCount::AtFadeOutStart) return;
    if (form.after == HandAfterShowing::Nothing) return;
    if (form.after == HandAfterShowing::AskForNext) {
        if (onShowingEnded) onShowingEnded();
        return;
    }
    timeLeft = form.countdown;
    playHelp = true;
}

// --- the falling-sort hand --------------------------------------------------------------------

HelperTap6::HelperTap6() : PointingHand(PointingHandForm::SortFallHint())
{
    // Taking over the run-out count means Update() no longer shows the hand itself; PlayHelper()
    // first has to find something to point at.
    onCountRunOut = [this] { PlayHelper(); };
    onStopping = [this] { ChangeParent(); };
}

// Draws one of two spawners and points at its last spawned object. A missing spawner, one that
// isn't an ILastSpawned, or one with nothing spawned all lead to a short retry, which draws again.
void HelperTap6::PlayHelper()
{
    auto& chosen = engine::Random::Range(0, 2) == 1 ? _sortSpawner1 : _sortSpawner;
    auto* spawner = dynamic_cast<ILastSpawned*>(chosen.Get());
    if (auto* last = spawner ? spawner->LastSpawned() : nullptr) {
        ShowHelpAnimation(last);
        return;
    }
    PlayWithoutDelay();
}

// Goes home before the retry so the hand doesn't stay under an earlier target. Setting playHelp
// here works because Update() clears it before calling the hook; the other order would cancel the
// retry.
void HelperTap6::PlayWithoutDelay()
{
    if (auto* home = parent.Get()) GetTransform()->SetParent(home, false);
    needShowHelp = true;
    dontNeedShow = false;
    playHelp = true;
    timeLeft = 0.5f;
}

void HelperTap6::ShowHelpAnimation(engine::Transform* pos)
{
    if (!needShowHelp) return;
    // Keeps the local offset and takes on the new parent's motion, so the hand travels with a
    // moving object. It comes after the wish check, so an unwanted hand isn't moved to another
    // parent.
    if (pos) GetTransform()->SetParent(pos, false);
    ShowHelpAnimation();
}

void HelperTap6::ChangeParent()
{
    if (auto* home = parent.Get()) GetTransform()->SetParent(home, false);
    StartCount();
}

// --- the bee toys' hand ------------------------------------------------------------------------

BeeEndlessHelper::BeeEndlessHelper() : PointingHand(PointingHandForm::BeeHint())
{
    // Runs when a showing has ended and a hint is still wanted. The owner resets before it picks
    // the next target; an owner that isn't an IHintRetarget gets no call, and the hand then starts
    // no count by itself.
    onShowingEnded = [this] {
        if (auto* owner = dynamic_cast<IHintRetarget*>(_flyDropIn.Get())) {
            owner->ResetHelper();
            owner->PlayRandomHelper();
        }
    };
}

} // namespace GameContents::LantorixKit
