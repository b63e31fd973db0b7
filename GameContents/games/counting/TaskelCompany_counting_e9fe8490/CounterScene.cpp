/*
 * Runs a counting scene of two tasks, in which plus and minus change a counter, objects come and
 * go with it, and the OK button compares it with the task. A chain of routines speaks the opening
 * voices and then enables the buttons; a right answer starts another chain that switches to the
 * second task or ends the game. The buttons share the controller's counter and its clickable flag,
 * which they close on release and reopen after a delay. Voices, waits, object counts and small
 * differences come from a row per scene, where a voice index of -1 generally means no voice.
 */
#include "GameContents/games/counting/TaskelCompany_counting_e9fe8490/CounterScene.h"

#include "GameContents/kits/counting_kit/Clips.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::TaskelCompany_counting_e9fe8490 {

namespace {
// Sets just the name, the object counts of both tasks and the last wait; the remaining fields keep
// the struct's defaults. Several other scenes start from this and change a field or two.
CounterSceneRow Farm38Like(std::string name, int kFirst, int kSecond, float endGameWait)
{
    CounterSceneRow r;
    r.name = std::move(name);
    r.kFirst = kFirst;
    r.kSecond = kSecond;
    r.endGameWaitSeconds = endGameWait;
    return r;
}

std::vector<CounterSceneRow> MakeRows()
{
    std::vector<CounterSceneRow> rows;
    {
        CounterSceneRow r;
        r.name = "farm37";
        r.secondRightVoiceInCheck = 6;
        r.switchShowsMegaphone = false;
        // With no end voice here, the closing words of this scene are voice 6, which Complete
        // speaks as soon as the second answer is right.
        r.endVoice = -1;
        r.kFirst = 3;
        r.kSecond = 4;
        r.plusPressedOnlyBelowTask = true;
        rows.push_back(r);
    }
    rows.push_back(Farm38Like("farm38", 5, 6, 0.5f));
    rows.push_back(Farm38Like("farm39", 6, 7, 0.5f));
    {
        auto r = Farm38Like("fruits40", 7, 8, 0.5f);
        r.switchShowsMegaphone = false;
        r.stickGauge = true;
        rows.push_back(r);
    }
    {
        auto r = Farm38Like("geography16", 8, 9, 0.25f);
        r.refusedOkUnblocks = true;
        rows.push_back(r);
    }
    {
        auto r = Farm38Like("space31", 8, 9, 0.25f);
        // Without removal the objects still play their out animation, but CompleteLevel skips the
        // remove sequence after both tasks.
        r.removes = false;
        rows.push_back(r);
    }
    {
        // Traced through the controller: the first right answer is silent, 2 s pass, voice 3
        // plays, and once its length is over voice 4 gives the second task. The ending waits 2 s,
        // starts voice 5, begins the removal at once as no end wait is set, and finishes after the
        // length of voice 5.
        CounterSceneRow r;
        r.name = "vegetables34";
        r.voicesNeeded = 8;
        r.firstRightVoice = -1;
        r.switchWaitVoice = -1;
        r.switchWaitSeconds = 2;
        r.switchVoice = 3;
        r.nextTaskWaitVoice = 3;
        r.secondTaskVoice = 4;
        r.endPreWaitSeconds = 2;
        r.endVoice = 5;
        r.endWaitVoice = -1;
        r.endGameWaitVoice = 5;
        r.belowVoice = 6;
        r.aboveVoice = 7;
        r.kFirst = 2;
        r.kSecond = 3;
        r.outStep = 0.25f;
        r.removeStep = 0.15f;
        rows.push_back(r);
    }
    {
        // The switch voice is itself the second task here, so it goes through PlayVoice and
        // PlayNextTask adds no voice of its own after waiting the length of voice 4.
        CounterSceneRow r;
        r.name = "weather30";
        r.voicesNeeded = 8;
        r.switchHidesRepetition = false;
        r.switchVoiceIsTask = true;
        r.nextTaskWaitVoice = 4;
        r.secondTaskVoice = -1;
        r.endVoice = 5;
        r.endWaitVoice = 5;
        r.belowVoice = 6;
        r.aboveVoice = 7;
        rows.push_back(r);
    }
    return rows;
}

const CounterSceneRow& DefaultRow()
{
    // Static, so the reference that Row() hands out for a controller without a row stays valid.
    static const CounterSceneRow row;
    return row;
}
} // namespace

const std::vector<CounterSceneRow>& CounterSceneRows()
{
    // Built on the first call and not changed afterwards, so pointers from FindCounterSceneRow
    // stay valid while the program runs.
    static const std::vector<CounterSceneRow> rows = MakeRows();
    return rows;
}

const CounterSceneRow* FindCounterSceneRow(const std::string& name)
{
    // An unknown name gives null, and a controller left with a null row falls back to the default
    // one.
    for (const auto& row : CounterSceneRows())
        if (row.name == name) return &row;
    return nullptr;
}

// --- a countable object -----------------------------------------------------------------------

void AnimationObjects::PlayOnce(const std::string& name, void (AnimationObjects::*done)())
{
    // Without a skeleton or animation state nothing plays and `done` is not called.
    auto* rig = objectSkeleton.Get();
    auto* state = rig ? rig->GetAnimationState() : nullptr;
    if (!state) return;
    auto entry = state->SetAnimation(0, name, false);
    if (!entry || !done) return;
    // The callback looks the object up again through the Ref, because the object may be gone when
    // the animation ends.
    engine::Ref<AnimationObjects> self = this;
    // Copies of the callback share this flag, so `done` runs at most once per call even if
    // completion is reported again.
    auto fired = std::make_shared<bool>(false);
    entry->OnComplete().Add([self, done, fired](engine::TrackEntry*) {
        if (*fired) return;
        *fired = true;
        if (auto* object = self.Get()) (object->*done)();
    });
}

void AnimationObjects::Add()
{
    // Set before the animation starts, since Idle refuses to run without it.
    idleOn = true;
    PlayOnce(add, &AnimationObjects::Idle);
}

void AnimationObjects::Idle()
{
    // If Remove came before the add animation ended, the flag is off and a late completion cannot
    // put the idle loop over the remove animation.
    if (!idleOn) return;
    if (auto* rig = objectSkeleton.Get())
        if (auto* state = rig->GetAnimationState()) state->SetAnimation(0, idle, true);
}

void AnimationObjects::OutAnim()
{
    // The effect belongs to the single object, so a sequence over several objects plays it once
    // per step.
    if (auto* sound = soundController.Get()) sound->PlaySound(1);
    PlayOnce(outAnim, &AnimationObjects::Enabled);
}

void AnimationObjects::Remove()
{
    // Cleared first, so that an Idle still pending from Add does nothing.
    idleOn = false;
    if (auto* sound = soundController.Get()) sound->PlaySound(2);
    PlayOnce(remove, &AnimationObjects::Enabled);
}

// --- the stick gauge --------------------------------------------------------------------------

CucumberController* StickFixer::Controller()
{
    // Looks on its own object if no controller was assigned and keeps the result; it can still be
    // null.
    if (!gameController) gameController = GetSceneObject()->GetComponent<CucumberController>();
    return gameController.Get();
}

// The argument tells which progress value stands for the first task. Filling happens during the
// task, at progress 0. Clearing and fading happen after the right answer, when CompleteLevel has
// already raised progress to 1. Every other value selects the second list.
std::vector<engine::Ref<engine::Image>>& StickFixer::List(bool firstWhenProgressIsOne)
{
    auto* controller = Controller();
    const int progress = controller ? controller->Progress() : 0;
    const bool first = firstWhenProgressIsOne ? progress == 1 : progress == 0;
    return first ? stickImages : stickImages2;
}

void StickFixer::FillStickImage()
{
    // The counter is raised first, so the image belonging to it is at counter - 1: the first call
    // makes it 1 and fills image 0. Past the end of the list the counter still moves, which keeps
    // it in step with later NotFillStickImage calls.
    ++counter;
    auto& list = List(false);
    if (counter - 1 < int(list.size()) && list[std::size_t(counter - 1)])
        engine::DOFillAmount(list[std::size_t(counter - 1)], 1.0f, 0.5f);
}

void StickFixer::NotFillStickImage()
{
    // Lowered first, so the image to empty is at the new counter: from 3 it drops to 2 and empties
    // image 2, the third. It does not go below 0.
    counter = std::max(0, counter - 1);
    auto& list = List(false);
    if (counter < int(list.size()) && list[std::size_t(counter)]) engine::DOFillAmount(list[std::size_t(counter)], 0.0f, 0.5f);
}

void StickFixer::RemoveAll()
{
    for (auto& image : List(true))
        if (image) engine::DOFillAmount(image, 0.0f, 0.15f);
    // Back to zero so that the next task fills from image 0 again.
    counter = 0;
}

void StickFixer::DisAppear()
{
    // Fades the images' alpha and leaves their fill and the counter as they are.
    for (auto& image : List(true))
        if (image) engine::DOFade(image, 0.0f, 0.75f);
}

// --- the scene controller ---------------------------------------------------------------------

const CounterSceneRow& CucumberController::Row() const { return row ? *row : DefaultRow(); }

float CucumberController::VoiceLength(int index) const
{
    auto* sound = soundController.Get();
    // A missing voice counts as 0 s, so a routine waiting for it goes on instead of failing on the
    // index.
    if (!sound || index < 0 || index >= int(sound->voices.size())) return 0;
    return CountingKit::LengthOf(sound->voices[std::size_t(index)]);
}

// Reports incomplete scene data as warnings and changes nothing. The methods that use these
// references and lists check them again and skip what is absent.
void CucumberController::CheckScene() const
{
    const auto& r = Row();
    const std::string who = "[CucumberController] " + r.name + ": ";
    auto* sound = soundController.Get();
    if (!sound || !megaphone || !hintController || !buttonPlus || !buttonMinus || !buttonOk || !okButton)
        engine::Log::Warning(who + "a component reference is missing; its part of the play is left out");
    if (sound) {
        if (int(sound->voices.size()) < r.voicesNeeded)
            engine::Log::Warning(who + std::to_string(sound->voices.size()) + " voices of " +
                                 std::to_string(r.voicesNeeded) + "; the missing ones stay silent");
        if (sound->sounds.size() < 4) engine::Log::Warning(who + "fewer than 4 effects; the missing ones stay silent");
        const int most = std::max(task, taskTwo);
        // The plus button lets the count reach one above the task, and the word for count n is at
        // index n - 1. A task of 5 can reach 6, so six words are needed.
        if (int(sound->numbers.size()) < most + 1)
            engine::Log::Warning(who + std::to_string(sound->numbers.size()) + " spoken numbers for counts up to " +
                                 std::to_string(most + 1) + "; the missing ones stay silent");
    }
    auto checkList = [&](const std::vector<engine::Ref<AnimationObjects>>& list, int t, int k, const char* which) {
        // The task needs t + 1 objects for the one extra press, while the sequences walk over k of
        // them; the larger number decides.
        const int need = std::max(t + 1, k);
        if (int(list.size()) < need)
            engine::Log::Warning(who + std::to_string(list.size()) + " objects in " + which + " for " +
                                 std::to_string(need) + "; the missing ones are skipped");
    };
    checkList(cucumberObjects, task, r.kFirst, "cucumberObjects");
    checkList(pepperObjects, taskTwo, r.kSecond, "pepperObjects");
    if (r.stickGauge && !stickFixer) engine::Log::Warning(who + "no stick gauge");
}

AnimationObjects* CucumberController::ObjectAt(int index)
{
    auto& list = Objects();
    // Callers pass counter - 1, so a counter of 0 gives -1 and yields null, as does an index past
    // a short list.
    if (index < 0 || index >= int(list.size())) return nullptr;
    return list[std::size_t(index)].Get();
}

void CucumberController::Awake()
{
    if (auto* m = megaphone.Get()) m->RemoveListener();
    MakeButtonsNotInteractable();
    isItFirstTask = true;
    // No card has index -1, so this hides them all.
    ShowTaskCard(-1);
}

void CucumberController::ShowTaskCard(int index)
{
    for (int i = 0; i < int(taskCards.size()); ++i)
        if (auto* card = taskCards[std::size_t(i)].Get()) card->SetActive(i == index);
}

void CucumberController::Start()
{
    CheckScene();
    // The voice starts before the routine that waits for its length, which keeps the next voice
    // from overlapping it.
    if (auto* sound = soundController.Get()) sound->PlayWithoutMegaphone(0);
    StartRoutine(PlaySecondSound());
    if (auto* m = megaphone.Get()) {
        m->ShowMegaphoneIconFirstTime();
        m->RepeatTask();
    }
}

void CucumberController::OnDestroy()
{
    if (auto* m = megaphone.Get()) m->RemoveListener();
}

engine::Routine CucumberController::PlaySecondSound()
{
    // Waits out voice 0, starts voice 1 and hands over to PlayTask, which waits for that one.
    co_await engine::WaitForSeconds{VoiceLength(0)};
    if (auto* sound = soundController.Get()) sound->PlayWithoutMegaphone(1);
    StartRoutine(PlayTask());
}

engine::Routine CucumberController::PlayTask()
{
    co_await engine::WaitForSeconds{VoiceLength(1)};
    if (auto* m = megaphone.Get()) m->SetIsFirstRun(false);
    if (auto* sound = soundController.Get()) sound->PlayVoice(2);
    // The card, the buttons and the hint come as voice 2 starts, so the child can count while the
    // task is still being spoken.
    ShowTaskCard(0);
    isClickable = true;
    MakeButtonsInteractable();
    InitTapHelper();
}

void CucumberController::Add()
{
    // ButtonPlus raises the counter before calling this, so 1 means the first object has just been
    // added and there is now something to confirm. The new object is at counter - 1: at 3 it is
    // index 2.
    if (counter <= 1) AppearOkButton();
    if (counter <= task + 1) {
        if (auto* object = ObjectAt(counter - 1)) object->Add();
        if (auto* sound = soundController.Get()) sound->PlaySound(0);
    }
}

void CucumberController::Remove()
{
    // ButtonMinus calls this before lowering the counter, so 1 means the last object is leaving
    // and OK goes with it. At counter 3 the object removed is index 2, the one Add brought in
    // last.
    if (counter == 1) DisAppearOkButton();
    if (counter > 0)
        if (auto* object = ObjectAt(counter - 1)) object->Remove();
}

void CucumberController::Complete()
{
    const auto& r = Row();
    auto* sound = soundController.Get();
    auto* m = megaphone.Get();
    // A wrong count leaves counter, progress and objects alone and only speaks, so the child can
    // correct it and press OK again.
    if (counter != task) {
        if (sound) {
            sound->PlaySound(3);
            sound->PlayWithoutMegaphone(counter < task ? r.belowVoice : r.aboveVoice);
        }
        return;
    }
    // These branches read progress before CompleteLevel raises it: 0 is the first task's answer, 1
    // the second's.
    if (progress == 0 && r.firstRightVoice >= 0) {
        if (m) m->HideRepetition();
        if (sound) sound->PlayVoice(r.firstRightVoice);
    } else if (progress == 1 && r.secondRightVoiceInCheck >= 0) {
        if (m) {
            m->HideRepetition();
            m->HideMegaPhone();
        }
        if (sound) sound->PlayWithoutMegaphone(r.secondRightVoiceInCheck);
    }
    DisAppearOkButton();
    // Called while the first-task flag still names the answered task, so the sequence takes that
    // task's objects and count.
    OutObjects();
    StartRoutine(CompleteLevel());
    if (auto* hint = hintController.Get()) hint->StopHint();
}

engine::Routine CucumberController::CompleteLevel()
{
    const auto& r = Row();
    // Raised before any wait, because the stick gauge picks its list by the new value when the
    // sequences run. The old value chooses the branch: 0 switches tasks, 1 ends the game, anything
    // higher does nothing.
    const int old = progress++;
    auto* sound = soundController.Get();
    if (old == 0) {
        // A voice index of 0 or more waits that voice's length; otherwise the row's seconds apply.
        co_await engine::WaitForSeconds{r.switchWaitVoice >= 0 ? VoiceLength(r.switchWaitVoice) : r.switchWaitSeconds};
        // The remove sequence takes the first list: it runs before the switch to the second.
        if (r.removes) RemoveAll();
        // From here the second task's number is the target and counting starts at zero again; the
        // hint and the buttons compare against these same fields.
        task = taskTwo;
        counter = 0;
        isItFirstTask = false;
        ShowTaskCard(-1);
        auto* m = megaphone.Get();
        if (m && r.switchHidesRepetition) m->HideRepetition();
        if (m && r.switchShowsMegaphone) m->ShowMegaphoneOnly();
        // Fetched again after the wait, since the component may have gone in the meantime.
        if ((sound = soundController.Get())) {
            if (r.switchVoiceIsTask) sound->PlayVoice(r.switchVoice);
            else sound->PlayWithoutMegaphone(r.switchVoice);
        }
        // Plus and minus stay disabled until PlayNextTask has waited out its voice, even though
        // the clickable flag is set again just below.
        MakeButtonsNotInteractable();
        StartRoutine(PlayNextTask());
        isClickable = true;
        co_return;
    }
    if (old != 1) co_return;
    ShowTaskCard(-1);
    if (r.endPreWaitSeconds > 0) co_await engine::WaitForSeconds{r.endPreWaitSeconds};
    if (r.endVoice >= 0) {
        if (auto* m = megaphone.Get()) m->HideRepetition();
        if ((sound = soundController.Get())) sound->PlayWithoutMegaphone(r.endVoice);
    }
    if (r.endWaitVoice >= 0) co_await engine::WaitForSeconds{VoiceLength(r.endWaitVoice)};
    MakeButtonsNotInteractable();
    // Starts the remove sequence without waiting for it, so it runs alongside the wait in EndGame.
    if (r.removes) RemoveAll();
    StartRoutine(EndGame());
}

engine::Routine CucumberController::PlayNextTask()
{
    const auto& r = Row();
    // The second card, the buttons and the hint appear together after this wait.
    co_await engine::WaitForSeconds{VoiceLength(r.nextTaskWaitVoice)};
    if (r.secondTaskVoice >= 0)
        if (auto* sound = soundController.Get()) sound->PlayVoice(r.secondTaskVoice);
    ShowTaskCard(1);
    MakeButtonsInteractable();
    InitTapHelper();
}

engine::Routine CucumberController::EndGame()
{
    const auto& r = Row();
    co_await engine::WaitForSeconds{r.endGameWaitVoice >= 0 ? VoiceLength(r.endGameWaitVoice) : r.endGameWaitSeconds};
    if (auto* hint = hintController.Get()) hint->StopHint();
    // Makes sure the finish event is sent no more than once by this controller.
    if (!_finished) {
        _finished = true;
        GameEventManager::TriggerFinish();
    }
    if (auto* hint = hintController.Get()) hint->StopHint();
}

void CucumberController::HintOn(engine::Behaviour* button)
{
    auto* hint = hintController.Get();
    if (!hint || !button) return;
    engine::Ref<CucumberController> self = this;
    // Takes the button's position at this moment. The callback calls InitTapHelper again, so the
    // next hint follows the counter as it is then, not as it was when this hint was armed.
    hint->StartHint(button->GetTransform()->Position(), [self] {
        if (auto* controller = self.Get()) controller->InitTapHelper();
    });
}

void CucumberController::InitTapHelper()
{
    // Points at the press that leads to the answer: with a task of 5, a counter of 6 hints minus,
    // 3 hints plus and 5 hints OK.
    if (counter > task) HintOn(buttonMinus.Get());
    else if (counter < task) HintOn(buttonPlus.Get());
    else HintOn(buttonOk.Get());
}

void CucumberController::MakeButtonsInteractable()
{
    // Covers plus and minus alone; OK is switched by AppearOkButton and by its own routine.
    if (auto* b = buttonMinus.Get()) b->SetEnabled(true);
    if (auto* b = buttonPlus.Get()) b->SetEnabled(true);
}

void CucumberController::MakeButtonsNotInteractable()
{
    if (auto* b = buttonMinus.Get()) b->SetEnabled(false);
    if (auto* b = buttonPlus.Get()) b->SetEnabled(false);
}

void CucumberController::AppearOkButton()
{
    auto* ok = okButton.Get();
    if (!ok) return;
    // The button component is enabled as well, because a press on OK disables it.
    ok->SetActive(true);
    if (auto* button = ok->GetComponent<ButtonOk>()) button->SetEnabled(true);
    if (auto* image = ok->GetComponent<engine::Image>()) engine::DOFade(image, 1.0f, 0.5f);
}

void CucumberController::DisAppearOkButton()
{
    auto* ok = okButton.Get();
    if (!ok) return;
    auto* image = ok->GetComponent<engine::Image>();
    // With no image there is nothing to fade, so the object goes off at once instead of after 0.5
    // s.
    if (!image) {
        ok->SetActive(false);
        return;
    }
    engine::Ref<engine::SceneObject> okRef = ok;
    engine::DOFade(image, 0.0f, 0.5f).OnComplete([okRef] {
        if (auto* o = okRef.Get()) o->SetActive(false);
    });
}

// Plays the out or remove animation of the current task's first k objects, one per step. The
// number comes from the row and not from the counter, and the list is copied because the callbacks
// run after the task may have changed.
void CucumberController::Sequence(float step, bool out)
{
    const auto& r = Row();
    const int k = isItFirstTask ? r.kFirst : r.kSecond;
    // The list of this moment: the switch flips to the second list right after its call.
    std::vector<engine::Ref<AnimationObjects>> list = Objects();
    engine::Ref<StickFixer> gauge = r.stickGauge ? stickFixer : engine::Ref<StickFixer>{};
    // The gauge empties right as a remove sequence begins, but in an out sequence it fades with
    // the last object.
    if (!out)
        if (auto* g = gauge.Get()) g->RemoveAll();
    auto sequence = engine::Sequence::Create();
    for (int i = 0; i < k; ++i) {
        // A tween on the controller's own transform serves as the clock; the object is handled
        // when it completes. With a step of 0.25 s and k = 2 the callbacks come at 0.25 s and 0.5
        // s. A missing object keeps its step, so the rhythm does not change.
        auto tween = engine::DOScale(GetTransform(), engine::Vector3{1, 1, 0}, step);
        engine::Ref<AnimationObjects> object = std::size_t(i) < list.size() ? list[std::size_t(i)] : engine::Ref<AnimationObjects>{};
        const bool last = i == k - 1;
        tween.OnComplete([object, out, last, gauge] {
            if (auto* o = object.Get()) {
                if (out) o->OutAnim();
                else o->Remove();
            }
            if (out && last)
                if (auto* g = gauge.Get()) g->DisAppear();
        });
        sequence.Append(tween);
    }
    // Ties the sequence to the controller's object, so that it does not outlive the transform it
    // animates.
    sequence.SetLink(GetSceneObject());
}

void CucumberController::OutObjects() { Sequence(Row().outStep, true); }

void CucumberController::RemoveAll() { Sequence(Row().removeStep, false); }

// --- the buttons ------------------------------------------------------------------------------

void CounterButton::ShowPicture(const std::shared_ptr<engine::Sprite>& sprite)
{
    // A button without this picture keeps the one it shows.
    if (!sprite) return;
    if (auto* image = GetSceneObject()->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void CounterButton::OnPointerDown(engine::PointerEventData&)
{
    auto* controller = gameController.Get();
    if (controller && ShowsPressed(*controller)) ShowPicture(pressed);
}

engine::Routine CounterButton::TurnOffButton()
{
    // Despite its name this turns the button back on, half a second after the release handler
    // disabled it.
    co_await engine::WaitForSeconds{0.5f};
    SetEnabled(true);
}

engine::Routine CounterButton::TurnClickablerOn()
{
    // Reopens the flag shared by plus, minus and OK, so a release on one of them holds off the
    // others for half a second too.
    co_await engine::WaitForSeconds{0.5f};
    if (auto* controller = gameController.Get()) controller->SetIsClickable(true);
}

bool ButtonPlus::ShowsPressed(CucumberController& controller) const
{
    // With a task of 3 the pressed picture shows at counters 0 to 3, or 0 to 2 if the row limits
    // it. OnPointerUp has its own limit, so the press from 3 to 4 counts in both cases.
    const int most = row && row->plusPressedOnlyBelowTask ? controller.TaskOne() : controller.TaskOne() + 1;
    return controller.IsClickable() && controller.Counter() < most;
}

void ButtonPlus::OnPointerUp(engine::PointerEventData&)
{
    auto* controller = gameController.Get();
    if (!controller || !controller->IsClickable()) return;
    // Closed before anything else, so a second release is ignored until TurnClickablerOn runs.
    // That routine is started at the limit as well, or the buttons would stay locked.
    controller->SetIsClickable(false);
    ShowPicture(notPressed);
    // The count goes one above the task and no further.
    if (controller->Counter() < controller->TaskOne() + 1) {
        SetEnabled(false);
        StartRoutine(TurnOffButton());
        if (auto* hint = hintController.Get()) hint->StopHint();
        // Words are indexed from 0, so the old counter names the new count: at 2 it speaks index
        // 2, the third word. The counter is then raised before Add and the hint, which both read
        // the new value.
        if (auto* sound = soundController.Get()) sound->PlayNumber(controller->Counter());
        controller->SetCounter(controller->Counter() + 1);
        controller->Add();
        controller->InitTapHelper();
        if (row && row->stickGauge)
            if (auto* gauge = stickFixer.Get()) gauge->FillStickImage();
    }
    StartRoutine(TurnClickablerOn());
}

void ButtonMinus::OnPointerUp(engine::PointerEventData&)
{
    auto* controller = gameController.Get();
    if (!controller || !controller->IsClickable()) return;
    controller->SetIsClickable(false);
    ShowPicture(notPressed);
    // At zero there is nothing to take away: an effect plays, and counter, hint and gauge stay as
    // they are.
    if (controller->Counter() < 1) {
        StartRoutine(TurnOffButton());
        if (auto* sound = soundController.Get()) sound->PlaySound(2);
    } else {
        SetEnabled(false);
        StartRoutine(TurnOffButton());
        if (auto* hint = hintController.Get()) hint->StopHint();
        // Remove needs the old counter to find its object, so it comes before the change.
        controller->Remove();
        controller->SetCounter(controller->Counter() - 1);
        // Speaks the count that is left: going from 3 to 2 plays index 1, the second word. At 0 no
        // word is spoken.
        if (controller->Counter() > 0)
            if (auto* sound = soundController.Get()) sound->PlayNumber(controller->Counter() - 1);
        controller->InitTapHelper();
        if (row && row->stickGauge)
            if (auto* gauge = stickFixer.Get()) gauge->NotFillStickImage();
    }
    StartRoutine(TurnClickablerOn());
}

void ButtonOk::OnPointerUp(engine::PointerEventData&)
{
    auto* controller = gameController.Get();
    if (!controller) return;
    if (!controller->IsClickable()) {
        // In rows with this flag a refused press still reopens the clickable flag after 1 s; in
        // the others it has no effect.
        if (row && row->refusedOkUnblocks) StartRoutine(TurnOkOn());
        return;
    }
    SetEnabled(false);
    controller->SetIsClickable(false);
    ShowPicture(notPressed);
    auto* t = GetTransform();
    // The scale is read before the tween, so the button returns to its own size after growing by a
    // fifth.
    const auto s = t->LocalScale();
    engine::Ref<engine::Transform> self = t;
    engine::DOScale(t, s * 1.2f, 0.1f).OnComplete([self, s] {
        if (auto* tr = self.Get()) engine::DOScale(tr, s, 0.3f);
    });
    // The routine below starts for right and wrong answers alike, as Complete does not report
    // which it was.
    controller->Complete();
    StartRoutine(TurnOkOn());
}

engine::Routine ButtonOk::TurnOkOn()
{
    // Twice the delay of plus and minus; then both the shared flag and this button are on again.
    co_await engine::WaitForSeconds{1.0f};
    if (auto* controller = gameController.Get()) controller->SetIsClickable(true);
    SetEnabled(true);
}

} // namespace GameContents::TaskelCompany_counting_e9fe8490
