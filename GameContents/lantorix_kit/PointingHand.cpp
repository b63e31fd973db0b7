/*
 * Drives a hint hand through a cycle: countdown, fade in, gesture, fade out, then a new countdown
 * or a request for the next target. StartCount arms it, Update runs the clock and calls
 * ShowHelpAnimation, and tween callbacks lead through Gesture and PlayhelpAnimation to EndShowing.
 * The form given at construction picks the start point, the gesture and the way of stopping.
 * Callbacks compare the _showing number they captured with the current one, so those of a showing
 * ended by HandStop::Everything do nothing.
 */
#include "GameContents/lantorix_kit/PointingHand.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::LantorixKit {

PointingHandForm PointingHandForm::DragHint() { return {}; }

// The hand begins from its current position, and a stop only clears the flags and disables the
// graphic; tweens already started run on.
PointingHandForm PointingHandForm::PieceHint()
{
    PointingHandForm f;
    f.start = HandStart::WhereItStands;
    f.sideToSideAllowed = false;
    f.stop = HandStop::FlagsOnly;
    return f;
}

PointingHandForm PointingHandForm::SortHint()
{
    PointingHandForm f = PieceHint();
    f.countdown = 5.0f;
    return f;
}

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

PointingHandForm PointingHandForm::TouchStopHint()
{
    auto f = TapHint();
    f.stopsOnTouch = true;
    return f;
}

// Instead of following a middle child and restarting its own countdown, the hand calls
// onShowingEnded after a showing, so its owner chooses the next target.
PointingHandForm PointingHandForm::PipeHint()
{
    auto f = TapHint();
    f.targetsMiddleChild = false;
    f.after = HandAfterShowing::AskForNext;
    return f;
}

PointingHand::PointingHand(PointingHandForm handForm) : form(handForm), timeLeft(handForm.countdown) {}

// The group is made opaque and the graphic clear, which leaves the fades of a showing to control
// what is seen.
void PointingHand::Start()
{
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1);
    if (auto* graphic = _helpRigVisual.Get()) {
        auto c = graphic->Color();
        c.a = 0;
        graphic->SetColor(c);
    }
}

void PointingHand::StartCount()
{
    needShowHelp = true;
    // Has to be cleared here, or Update would stop the hand again in the next frame.
    dontNeedShow = false;
    timeLeft = form.countdown;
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

void PointingHand::DontNeedShowHelp()
{
    if (form.stop == HandStop::Everything) {
        if (sequence.IsActive()) sequence.Kill();
        // The fades and the plain move are not part of sequence, so killing it does not end them;
        // the new number makes their callbacks return without effect.
        ++_showing;
        StopAllRoutines();
    }
    needShowHelp = false;
    StopHelpAnimation();
    playHelp = false;
}

void PointingHand::StopHelpAnimation()
{
    auto* graphic = _helpRigVisual.Get();
    if (!graphic) return;
    graphic->SetEnabled(false);
    if (form.stopClearsTracks)
        if (auto* state = graphic->GetAnimationState()) state->ClearTracks();
}

// Reads the enabled flag, not the alpha. EndShowing leaves the graphic enabled, so this stays true
// through the countdown between showings.
bool PointingHand::IsShowing() const
{
    auto* graphic = _helpRigVisual.Get();
    return graphic && graphic->Enabled();
}

bool PointingHand::ScreenTouchedThisFrame()
{
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (const auto& touch : engine::Input::Touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

void PointingHand::Update()
{
    if (playHelp) {
        timeLeft -= engine::Time::DeltaTime();
        if (timeLeft < 0) {
            bool ready = true;
            // The index is half the child count rounded down: 5 children give index 2, and 4 also
            // give 2, the later of the two in the middle. With no parent set the hand is shown
            // anyway.
            if (form.targetsMiddleChild) {
                if (auto* parent = parentTransform.Get()) {
                    // No child yet: the count stays run out and the choice is tried next frame.
                    if (parent->ChildCount() == 0) ready = false;
                    else currentTransform = parent->GetChild(parent->ChildCount() / 2);
                }
            }
            if (ready) {
                ShowHelpAnimation();
                playHelp = false;
            }
        }
    }
    // Tested after the countdown, so a showing that began in this same frame is still cancelled.
    if (dontNeedShow || (form.stopsOnTouch && IsShowing() && ScreenTouchedThisFrame())) DontNeedShowHelp();
    // Repeated every frame so that the hand stays on a target that moves.
    if (form.targetsMiddleChild && IsShowing())
        if (auto* target = currentTransform.Get()) GetTransform()->SetPosition(target->Position());
}

void PointingHand::ShowHelpAnimation()
{
    // Returning here still uses up the countdown, since Update clears playHelp after the call;
    // StartCount has to arm it again.
    if (!GetSceneObject()->ActiveInHierarchy() || !needShowHelp) return;
    auto* graphic = _helpRigVisual.Get();
    if (form.start == HandStart::AtStartPoint)
        if (auto* start = startPos.Get()) GetTransform()->SetPosition(start->Position());
    if (!graphic) return;
    graphic->SetEnabled(true);
    const int showing = _showing;
    engine::Ref<PointingHand> self = this;
    engine::DOFade(_helpRigVisual, 1.0f, 0.7f).OnComplete([self, showing] {
        auto* hand = self.Get();
        if (!hand || showing != hand->_showing || !hand->GetSceneObject()->ActiveInHierarchy()) return;
        hand->Gesture(showing);
    });
}

void PointingHand::Gesture(int showing)
{
    engine::Ref<PointingHand> self = this;
    if (form.gesture == HandGesture::TapAndRelease) {
        StartRoutine(PlayhelpAnimation(showing));
        return;
    }
    auto* start = startPos.Get();
    if (form.sideToSideAllowed && leftRight && start) {
        // A screen 1920 wide gives d = 128: the hand goes to x + 128, then x - 256, then back to
        // x. The division is in whole numbers, so a width of 1000 gives 66.
        const float d = float(engine::Screen::Width() / 15);
        const auto p = start->Position();
        auto* t = GetTransform();
        // An earlier swing must end first, or two sequences would move the same transform.
        if (sequence.IsActive()) sequence.Kill();
        sequence = engine::Sequence::Create();
        sequence.Append(engine::DOMove(t, {p.x + d, p.y, p.z}, 0.3f))
            .Append(engine::DOMove(t, {p.x - 2 * d, p.y, p.z}, 0.6f))
            .Append(engine::DOMove(t, p, 0.3f))
            .Append(engine::DOFade(_helpRigVisual, 0.0f, 0.3f))
            .OnComplete([self, showing] {
                if (auto* hand = self.Get(); hand && showing == hand->_showing) hand->EndShowing(showing);
            });
        sequence.SetLink(GetSceneObject());
        return;
    }
    auto* target = helperPos.Get();
    // Without a target the hand moves to where it already is, so the chain still goes on to the
    // release animation.
    auto move = engine::DOMove(GetTransform(), target ? target->Position() : GetTransform()->Position(), 1.0f);
    move.OnComplete([self, showing] {
        auto* hand = self.Get();
        if (!hand || showing != hand->_showing || !hand->GetSceneObject()->ActiveInHierarchy()) return;
        hand->StartRoutine(hand->PlayhelpAnimation(showing));
    });
}

// A tap plays for 0.3 s before the release; the drag gesture comes here after its move and plays
// the release alone. Both wait 0.3 s more and fade out, and the end of that fade calls EndShowing.
engine::Routine PointingHand::PlayhelpAnimation(int showing)
{
    auto* graphic = _helpRigVisual.Get();
    auto* state = graphic ? graphic->GetAnimationState() : nullptr;
    if (form.gesture == HandGesture::TapAndRelease) {
        if (state) state->SetAnimation(0, "tap", false);
        co_await engine::WaitForSeconds{0.3f};
    }
    if (state) state->SetAnimation(0, "release", false);
    co_await engine::WaitForSeconds{0.3f};
    engine::Ref<PointingHand> self = this;
    engine::DOFade(_helpRigVisual, 0.0f, 0.7f).OnComplete([self, showing] {
        if (auto* hand = self.Get(); hand && showing == hand->_showing) hand->EndShowing(showing);
    });
}

void PointingHand::EndShowing(int /*showing*/)
{
    GetTransform()->SetLocalPosition({0, 0, 0});
    // After a stop that only clears flags, the callbacks of the running showing still arrive here;
    // this test keeps them from starting another round.
    if (!needShowHelp) return;
    if (form.after == HandAfterShowing::AskForNext) {
        if (onShowingEnded) onShowingEnded();
        return;
    }
    timeLeft = form.countdown;
    playHelp = true;
}

} // namespace GameContents::LantorixKit
