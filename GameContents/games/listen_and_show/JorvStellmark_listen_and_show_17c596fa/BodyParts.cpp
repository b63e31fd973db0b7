/*
 * Runs two tap games in which a voice asks for four parts in a fixed order. A tap enters through
 * TouchValue, which turns it into a repetition, a wrong tap or the step's TouchOn; that chains
 * character animations whose completion calls NextTask or, after the fourth step, EndVoice. The
 * shared state is _actual, the step asked, and _isClickable, which closes at a right tap and opens
 * again in NextTask. Start has to build the cursor controller before taps and timers arrive, as
 * these use it without a check.
 */
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_17c596fa/BodyParts.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

#include "protocol/GameEventManager.h"

namespace GameContents::JorvStellmark_listen_and_show_17c596fa {

namespace {
// Both part enums give the repetition this value, one past their parts 0 to 3. It equals kSteps,
// so TouchValue has to test for it before its range check.
constexpr int kRepetition = 4;
constexpr int kSteps = 4;

engine::Routine Wait(float seconds, std::function<void()> call)
{
    co_await engine::WaitForSeconds{seconds};
    call();
}
} // namespace

void PartsRoot::Start()
{
    if (_audioBG) {
        _audioBG->SetClip(_bgMusic);
        _audioBG->Play();
    }
    const engine::Vector3 centre{float(engine::Screen::Width() / 2), float(engine::Screen::Height() / 2), 0.0f};
    _cursorController = std::make_unique<ListenAndShow::CursorController>(this, centre, _cursor, false);
    if (_controllerUI) _controllerUI->GetRoot(this);
    FirstAnimation();
}

void PartsRoot::Update()
{
    if (_cursorController) _cursorController->Execute(engine::Time::DeltaTime());
}

void PartsRoot::After(float seconds, std::function<void()> call) { StartRoutine(Wait(seconds, std::move(call))); }

float PartsRoot::DurationOf(const std::string& animation) const
{
    auto* rig = _girl.Get();
    auto* clip = rig && rig->GetSkeletonData() ? rig->GetSkeletonData()->FindAnimation(animation) : nullptr;
    return clip ? clip->Duration() : 0.0f;
}

engine::TrackEntryPtr PartsRoot::Play(int track, const std::string& animation, bool loop, std::function<void()> then)
{
    auto* rig = _girl.Get();
    if (!rig || !rig->GetAnimationState() || !rig->GetSkeletonData() || !rig->GetSkeletonData()->FindAnimation(animation)) {
        // A step must not hang on a missing animation: it goes on at once.
        engine::Log::Warning("[Root] no animation \"" + animation + "\" on the character");
        if (then) After(0.0f, std::move(then));
        return nullptr;
    }
    auto entry = rig->GetAnimationState()->SetAnimation(track, animation, loop);
    if (then) {
        engine::Ref<PartsRoot> self(this);
        // A looping entry completes on each pass, so this shared flag lets `then` run on the first
        // one only; `self` stops it once the root is gone.
        auto once = std::make_shared<bool>(false);
        entry->OnComplete().Add([self, once, then](engine::TrackEntry*) {
            if (!self || *once) return;
            *once = true;
            then();
        });
    }
    return entry;
}

void PartsRoot::Touch(ListenAndShow::Buttons name)
{
    if (name == ListenAndShow::Buttons::BtnRepetition) TouchValue(kRepetition);
}

void PartsRoot::TouchValue(int value)
{
    // A delayed voice counts as playing, so the gate stays shut from NextTask until the task has
    // been spoken, though _isClickable is already true.
    if ((_audioDictor && _audioDictor->IsPlaying()) || !_isClickable) return;
    if (value == kRepetition) {
        PlayBtnRepetition();
        return;
    }
    if (value < 0 || value >= kSteps) return;
    // In the body game step 0 asks for Leg, value 1: a tap of 1 goes on to TouchOn, while 0, the
    // arm, is a wrong tap.
    if (value != PartOfStep(_actual)) {
        WrongTouch();
        return;
    }
    const int step = _actual;
    TouchOn(step);
    // TouchOn has just restarted the hint timer; after step 3 there is no part left to point at,
    // so the stop has to follow it.
    if (step == kSteps - 1) _cursorController->StopHint();
}

void PartsRoot::WrongTouch()
{
    if (_audioSceneObjects && _audioSceneObjects->IsPlaying()) return;
    if (_audioSceneObjects && _wrong) _audioSceneObjects->PlayOneShot(_wrong);
    _cursorController->RefreshTimer(LengthOf(_wrong));
}

void PartsRoot::PlayBtnRepetition()
{
    if (!_audioDictor || _actual < 0 || _actual >= kSteps) return;
    const auto& task = _task[size_t(_actual)];
    if (task) _audioDictor->PlayOneShot(task);
    _cursorController->RefreshTimer(LengthOf(task));
}

bool PartsRoot::GetActualTargetPosition(engine::Vector3& position)
{
    auto* button = ButtonOfStep(_actual);
    if (!button) return false;
    position = button->GetTransform()->Position();
    return true;
}

void PartsRoot::OpeningVoices()
{
    // With a 1 s intro and a 1 s task, the task starts at 1 s, the hint timer at 2 s, and the
    // repetition button returns at 2.5 s.
    const float I = LengthOf(_intro), T = LengthOf(_task[0]);
    if (_audioDictor) {
        if (_intro) _audioDictor->PlayOneShot(_intro);
        _audioDictor->SetClip(_task[0]);
        _audioDictor->PlayDelayed(I);
    }
    GameEventManager::TriggerShowIconMegafone();
    After(I + T + 0.5f, [] {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
    });
    After(I + T, [this] { _cursorController->StartHint(); });
}

void PartsRoot::NextTask(int step, float delay)
{
    const auto& next = _task[size_t(step + 1)];
    if (_audioDictor) {
        _audioDictor->SetClip(next);
        _audioDictor->PlayDelayed(delay);
    }
    GameEventManager::TriggerShowIconMegafone();
    After(LengthOf(next) + 0.5f, [] {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
    });
    _isClickable = true;
    _actual = step + 1;
}

// Both times count from the call. _isClickable stays false here, so no tap is taken after the last
// step.
void PartsRoot::EndVoice(float delay, float finishAfter)
{
    if (_audioDictor) {
        _audioDictor->SetClip(_end);
        _audioDictor->PlayDelayed(delay);
    }
    After(finishAfter, [] { GameEventManager::TriggerFinish(); });
    if (_controllerUI) _controllerUI->DisposeAll();
}

// The body game.

namespace {
constexpr Buttons kBodySteps[kSteps] = {Buttons::Leg, Buttons::Arm, Buttons::Chest, Buttons::Head};
} // namespace

// An out-of-range step gives -1, which matches no button, so ButtonOfStep falls to null and
// GetActualTargetPosition reports no target.
int Root::PartOfStep(int step) const { return step >= 0 && step < kSteps ? int(kBodySteps[step]) : -1; }

Buttons Root::ActualButton() const { return kBodySteps[std::clamp(_actual, 0, kSteps - 1)]; }

engine::Button* Root::ButtonOfStep(int step) const
{
    switch (PartOfStep(step)) {
    case int(Buttons::Leg): return _btnLeg.Get();
    case int(Buttons::Arm): return _btnArm.Get();
    case int(Buttons::Chest): return _btnChest.Get();
    case int(Buttons::Head): return _btnHead.Get();
    default: return nullptr;
    }
}

void Root::FirstAnimation()
{
    _trackEntry = Play(1, _note_appear, false, [this] {
        Play(1, _idle, true);
        Play(2, _note_idle, true);
        OpeningVoices();
    });
    _actual = 0;
    _isClickable = true;
}

void Root::TouchOn(int step)
{
    // Indexed by step, not by Buttons value, so the order leg, arm, chest, head has to match
    // kBodySteps.
    const std::string* first[kSteps] = {&_note_foot, &_note_hand, &_note_torse, &_note_head};
    const std::string* second[kSteps] = {&_tap_foot, &_tap_hand, &_tap_torse, &_tap_head};
    const std::string firstAnimation = *first[step], secondAnimation = *second[step];
    const auto reaction = _emotion[size_t(step)];
    const bool last = step == kSteps - 1;
    const float F = DurationOf(firstAnimation), S = DurationOf(secondAnimation), E = LengthOf(reaction);
    const float N = LengthOf(last ? _end : _task[size_t(step + 1)]);
    _isClickable = false;
    _isLastTask = last;
    // Holds the hint back for the whole step: with 0.5 s for each animation and for the reaction
    // and a 1 s task, 2.5 s on top of the controller's own wait.
    _cursorController->RefreshTimer(F + S + E + N);
    GameEventManager::TriggerHideButtonRepetition();
    _trackEntry = Play(1, firstAnimation, false);
    // Both tracks play the first animation but only this one carries the continuation, so the step
    // advances once. The name and clip are captured by value, as the locals are gone when it runs.
    Play(2, firstAnimation, false, [this, step, last, secondAnimation, reaction, E, N] {
        Play(2, _note_hide, false);
        if (_audioDictor && reaction) _audioDictor->PlayOneShot(reaction);
        _trackEntry = Play(1, secondAnimation, false, [this, step, last, E, N] {
            if (!last) {
                Play(2, _note_appear, false);
                Play(1, _idle, true);
                NextTask(step, E);
            } else {
                Play(1, _idle, true);
                Play(2, _note_hide, true);
                EndVoice(E, N + E + _timeToLevelExit);
            }
        });
    });
}

// The face game.

engine::Button* Root_b_8::ButtonOfStep(int step) const
{
    // PartOfStep is not overridden here, so step and part value are the same number; the hint for
    // the eye goes to the right one only.
    switch (step) {
    case int(Buttons_b_8::Eye): return _btnRightEye.Get();
    case int(Buttons_b_8::Nose): return _btnNose.Get();
    case int(Buttons_b_8::Mouth): return _btnMouth.Get();
    case int(Buttons_b_8::Ear): return _btnEar.Get();
    default: return nullptr;
    }
}

void Root_b_8::FirstAnimation()
{
    _trackEntry = Play(1, _greeting, false, [this] { Play(1, _idle, true); });
    OpeningVoices();
    _actual = int(Buttons_b_8::Eye);
    _isClickable = true;
}

void Root_b_8::TouchOn(int step)
{
    const std::string* element[kSteps] = {&_eye_element, &_nose_element, &_mouth_element, &_ear_element};
    const std::string* part[kSteps] = {&_eye, &_nose, &_mouth, &_ear};
    const auto reaction = _emotion[size_t(step)];
    const bool last = step == kSteps - 1;
    const float F = DurationOf(*element[step]), E = LengthOf(reaction);
    const float N = LengthOf(last ? _end : _task[size_t(step + 1)]);
    _isClickable = false;
    _isLastTask = last;
    _cursorController->RefreshTimer(F + E + N);
    GameEventManager::TriggerHideButtonRepetition();
    _trackEntry = Play(1, *element[step], false);
    if (_audioDictor && reaction) _audioDictor->PlayOneShot(reaction);
    // The reaction already sounds while this track runs; its completion moves the step on, and the
    // next voice then waits a further E.
    Play(2, *part[step], false, [this, step, last, E, N] {
        if (!last) {
            Play(1, _idle, true);
            Play(2, _idle, true);
            NextTask(step, E);
            return;
        }
        Play(1, _fun, true);
        // Although looped, `then` runs after the first pass and puts both tracks back to idle, so
        // the fun animation is seen once.
        Play(2, _fun, true, [this] {
            Play(1, _idle, false);
            Play(2, _idle, false);
        });
        EndVoice(E, N + E + _timeToLevelExit);
    });
}

} // namespace GameContents::JorvStellmark_listen_and_show_17c596fa
