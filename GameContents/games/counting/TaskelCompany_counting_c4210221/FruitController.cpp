/*
 * Runs a scene of one to three tasks, in each of which objects are tapped and counted and a number
 * card is then dragged to its slot. Update waits for the opening voice and then lets taps through,
 * ScaleUpSings brings in the cards, and Complete plays the answer voice and either ends the scene
 * or leads to the next task. That change runs through DisAppearObjects, FadeTask, BeginTask and
 * AfterFader in this order. The three isIt...Task flags say which task is current, and hints,
 * counts and recolouring all read them. Routines time themselves by clip lengths, so a voice has
 * to be started before the routine that waits for it.
 */
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/FruitController.h"

#include "GameContents/games/counting/TaskelCompany_counting_c4210221/FruitTap.h"
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/NumberDrag.h"
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/NumberSlot.h"

#include "GameContents/kits/counting_kit/Clips.h"
#include "GameContents/kits/counting_kit/NumberName.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::TaskelCompany_counting_c4210221 {

using CountingKit::Draw;
using CountingKit::LengthOf;

namespace {
void Warn(const std::string& what) { engine::Log::Warning("[FruitController] " + what); }

// Takes entry `index` out of `working` onto `face`; false (with a log line) when either is missing.
bool TakeOnto(Pictures& working, int index, const engine::Ref<engine::Image>& face)
{
    if (index < 0 || index >= int(working.size()) || !face) {
        Warn("no number picture " + std::to_string(index) + " or card face for it; the cards keep their pictures");
        return false;
    }
    face->SetSprite(working[size_t(index)]);
    // Later pictures move down one place, so a picture cannot be dealt twice and every following
    // index refers to the shortened list.
    working.erase(working.begin() + index);
    return true;
}
} // namespace

// A missing row, or a row whose count is zero or less, falls back to taskOne.
int FruitController::Count() const { return row && row->count > 0 ? row->count : taskOne; }

int FruitController::CurrentTask() const
{
    // The first flag set wins. With none set the result is -1, which the hint helpers take as no
    // task and TaskCount turns into 0.
    if (isItFirstTask) return 0;
    if (isItSecondTask) return 1;
    if (isItThirdTask) return 2;
    return -1;
}

int FruitController::TaskCount(int task) const
{
    if (task < 0) return 0;
    switch (Flow()) {
    case TaskFlow::OneTask:
        return Count();
    case TaskFlow::ThreeTasks:
        // Three-task scenes count one object in task 0, two in task 1 and three in task 2.
        return task + 1;
    case TaskFlow::TwoTasks:
    case TaskFlow::TwoTasksLong:
        return tasks[size_t(task)].number;
    }
    return 0;
}

void FruitController::Awake()
{
    if (megaPhoneController) megaPhoneController->RemoveListener();
    isItFirstTask = true;
}

void FruitController::Start()
{
    if (soundController) soundController->PlayFirstTask(0);
    if (megaPhoneController) {
        megaPhoneController->ShowMegaphoneIconFirstTime();
        megaPhoneController->RepeatTask();
    }
    ChangeDraggableNumbers(draggableNumbersTaskOne, taskOne, taskOneNumbers);
    ChangeDraggableBackground(draggableNumberBackgroundTaskOne);
}

void FruitController::Update()
{
    // Polled on every update until isIntroPlayed is set, which makes the opening happen once.
    // Without a sound controller there is nothing to wait for and the opening comes on the first
    // update.
    if (isIntroPlayed || (soundController && soundController->VoicePlaying())) return;
    if (Flow() == TaskFlow::TwoTasks || Flow() == TaskFlow::TwoTasksLong) {
        OpenTwoTasks();
        return;
    }
    if (megaPhoneController) megaPhoneController->SetIsFirstRun(false);
    // Has to come before InitTapHint, which waits for the length of whatever clip is current.
    if (soundController) soundController->PlayVoice(1);
    MakeInteractable(balls);
    isIntroPlayed = true;
    StartRoutine(InitTapHint());
}

// Marks the card at index with the given id and the other two with 0. MoveOtherNumbersDown later
// takes id 0 to mean a wrong card, and HintDragValidator matches the id against the slot's. A
// missing card is logged and the others are still marked.
void FruitController::SetID(int id, int index, int index1, int index2, const Cards& taskNumbers)
{
    auto set = [&](int at, int value) {
        if (at >= 0 && at < int(taskNumbers.size()) && taskNumbers[size_t(at)])
            taskNumbers[size_t(at)]->id = value;
        else
            Warn("no card " + std::to_string(at));
    };
    set(index, id);
    set(index1, 0);
    set(index2, 0);
}

void FruitController::ChangeDraggableNumbers(const Images& draggableNumbers, int task, const Cards& taskNumbers)
{
    // a is the place of the right card, b and c are the two places left, in rising order: a = 0
    // gives 1 and 2, a = 1 gives 0 and 2, a = 2 gives 0 and 1.
    const int a = Draw(3);
    const int b = a == 0 ? 1 : 0;
    const int c = a == 2 ? 1 : 2;
    // The ids are set before the faces are checked, so the right card is still known when the
    // pictures cannot be dealt.
    SetID(1, a, b, c, taskNumbers);
    if (draggableNumbers.size() < 3) {
        Warn("the cards need three faces; they keep their pictures");
        return;
    }
    // The pictures are taken out of a copy; numberImages has to stay whole for the next task's
    // deal.
    Pictures working = numberImages;
    // The picture of number n sits at entry n - 1, so task 4 takes entry 3.
    if (!TakeOnto(working, task - 1, draggableNumbers[size_t(a)])) return;
    DrawWrongNumbers(working, draggableNumbers, task, b, c);
}

void FruitController::DrawWrongNumbers(Pictures& working, const Images& faces, int task, int b, int c)
{
    const WrongNumbers rule = row ? row->wrongNumbers : WrongNumbers::OneToNine;
    if (rule == WrongNumbers::FirstTen) {
        // The candidates are values: the draw of card b takes its own value out, not a position.
        std::vector<int> ints;
        for (int v = 1; v <= 9; ++v)
            if (v != task) ints.push_back(v);
        // The drawn number indexes the pictures directly, while the list only sets the range of
        // the draws. For task 3 it holds eight values; drawing 5 removes the value 5 and leaves
        // seven for the next draw, but drawing 0 or 3 finds nothing to remove and leaves eight.
        const int r = Draw(int(ints.size()));
        if (!TakeOnto(working, r, faces[size_t(b)])) return;
        if (auto it = std::find(ints.begin(), ints.end(), r); it != ints.end()) ints.erase(it);
        TakeOnto(working, Draw(int(ints.size())), faces[size_t(c)]);
        return;
    }
    // How many pictures from the front of the shortened list may be drawn. Under OneToNine, task 4
    // has already given up its own picture, so 8 of the first nine remain; task 10 took its
    // picture from behind them, so all 9 do. Under BelowTask a taskOne of 5 leaves the 4 pictures
    // in front of its own.
    int candidates = 0;
    switch (rule) {
    case WrongNumbers::OneToNine:
        candidates = task <= 9 && task >= 1 ? 8 : 9;
        break;
    case WrongNumbers::BelowTask:
        candidates = std::max(0, taskOne - 1);
        break;
    case WrongNumbers::OneAndTwo:
        candidates = task == 1 || task == 2 ? 1 : 2;
        break;
    case WrongNumbers::FirstTen:
        break;
    }
    for (int card : {b, c}) {
        if (!TakeOnto(working, Draw(candidates), faces[size_t(card)])) return;
        // The list has just lost a picture from the front group, so the range shrinks with it, for
        // instance from 8 to 7. Otherwise the second draw could reach one picture past the group.
        candidates = std::max(0, candidates - 1);
    }
}

void FruitController::ChangeDraggableBackground(const Images& draggableNumbersBackground)
{
    Pictures working = backgroundImages;
    const int d = Draw(int(backgroundImages.size()));
    // The test is on the draw, not on the number of pictures: with five backgrounds a draw of 0, 1
    // or 2 still deals, and only 3 or 4 leaves the cards as they are.
    if (d >= 3) return; // more than three backgrounds: the scene's own stay
    if (draggableNumbersBackground.size() < 3 || working.size() < 3) {
        Warn("the cards need three backgrounds and three pictures; they keep theirs");
        return;
    }
    // The drawn card takes its own entry, the middle one of the rest a random one, the last the first.
    const int first = d;
    // A draw of 1 gives the order 1, 0, 2, and a draw of 2 gives 2, 1, 0. With exactly three
    // pictures the last card gets the only one left.
    const int second = d == 0 ? 1 : (d == 1 ? 0 : 1);
    const int third = d == 2 ? 0 : 2;
    TakeOnto(working, d, draggableNumbersBackground[size_t(first)]);
    TakeOnto(working, Draw(int(working.size())), draggableNumbersBackground[size_t(second)]);
    TakeOnto(working, 0, draggableNumbersBackground[size_t(third)]);
}

void FruitController::MakeInteractable(const Taps& fruitTaps)
{
    for (auto& tap : fruitTaps)
        if (tap) tap->interactable = true;
}

void FruitController::ScaleUpSings(const Objects& uiObjects, const Cards& taskNumbers)
{
    if (row && row->recolours && sceneNumber == 183) Recolour(isItFirstTask ? 0 : 1);
    for (size_t i = 0; i < 2; ++i) {
        if (i < uiObjects.size() && uiObjects[i])
            engine::DOScale(uiObjects[i]->GetTransform(), engine::Vector3(1, 1, 0), 1.0f);
        else
            Warn("no sign " + std::to_string(i) + " to grow");
    }
    // The cards and the number voice run side by side from here; neither waits for the other.
    StartRoutine(TurnOnNumbers(taskNumbers));
    if (isItFirstTaskForSound) {
        // Cleared on the first call, and nothing in these methods sets it again, so the signs of
        // later tasks grow without this voice.
        isItFirstTaskForSound = false;
        StartRoutine(PlayTask());
    }
}

// The list is taken by value because the routine goes on after its caller has returned, and a
// reference might not last across the waits. Cards appear after about one, two and three seconds,
// and only then is the drag hint prepared.
engine::Routine FruitController::TurnOnNumbers(Cards taskNumbers)
{
    // The middle card comes last.
    for (int index : {0, 2, 1}) {
        co_await engine::WaitForSeconds{1.0f};
        if (index < int(taskNumbers.size()) && taskNumbers[size_t(index)])
            taskNumbers[size_t(index)]->GetSceneObject()->SetActive(true);
        else
            Warn("no card " + std::to_string(index) + " to show");
    }
    StartRoutine(InitDragHint());
}

engine::Routine FruitController::PlayTask()
{
    // The same delay as before the first card, so voice and card arrive together.
    co_await engine::WaitForSeconds{1.0f};
    if (soundController) soundController->PlayVoice(row ? row->numberVoice : 2);
}

// Switches off every card, the right one included, so that none can be dragged any more, then
// slides only those with id 0 down to y = -825. Each keeps its own x.
void FruitController::MoveOtherNumbersDown(const Cards& taskNumbers)
{
    Cards wrong;
    for (auto& card : taskNumbers) {
        if (!card) continue;
        card->SetEnabled(false);
        if (card->id == 0) wrong.push_back(card);
    }
    for (auto& card : wrong) {
        auto* t = card->GetTransform();
        engine::DOLocalMove(t, engine::Vector3(t->LocalPosition().x, -825, 0), 0.5f);
    }
}

void FruitController::MoveCenteredObjects(engine::SceneObject* sceneObject)
{
    if (!sceneObject) return;
    auto* t = sceneObject->GetTransform();
    engine::DOLocalMove(t, engine::Vector3(t->LocalPosition().x, 0, 0), 0.5f);
}

void FruitController::TurnOffNumbers(const Cards& numbers)
{
    for (auto& card : numbers)
        if (card) card->SetEnabled(false);
}

void FruitController::StopHint()
{
    if (hintDragController) hintDragController->StopHint();
}

// Expects progress to have been raised already for the task just solved, counting from 1: progress
// 2 closes task 1 with answerVoices[1]. A progress outside 1 to the number of tasks is ignored
// without a log line. Without a row the scene has one task and closes with voice 3.
void FruitController::Complete()
{
    const int count = row ? row->Tasks() : 1;
    if (progress < 1 || progress > count) return;
    const int task = progress - 1;
    TurnOffNumbers(tasks[size_t(task)].cards);
    if (megaPhoneController) megaPhoneController->HideRepetition();
    StopHint();
    const int voice = row ? row->answerVoices[size_t(task)] : 3;
    if (soundController) soundController->PlayVoice(voice);
    if (progress == count) {
        StartRoutine(WaitForEnd(voice));
        return;
    }
    // The objects stay visible until the answer voice has had its full length.
    StartRoutine(DisAppearObjects(task, soundController ? LengthOf(soundController->Voices(), voice) : 0.0f));
    if (Flow() != TaskFlow::ThreeTasks) StopHint();
}

// Holds back the finish event for the length of the closing voice. Any setting but None stops the
// hint just before the event; AtStartAndBeforeFinish also stops it before the wait, AroundFinish
// also after the event.
engine::Routine FruitController::WaitForEnd(int closingVoice)
{
    const FinishStops stops = row ? row->finishStops : FinishStops::None;
    if (stops == FinishStops::AtStartAndBeforeFinish) StopHint();
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->Voices(), closingVoice) : 0.0f};
    if (stops != FinishStops::None) StopHint();
    GameEventManager::TriggerFinish();
    if (stops == FinishStops::AroundFinish) StopHint();
}

engine::Routine FruitController::InitTapHint()
{
    // Stays set for the length of the current clip and is cleared only after the hint has been set
    // up.
    isBlockedButton = true;
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->CurrentVoiceClip()) : 0.0f};
    InitTapHelper();
    isBlockedButton = false;
}

// Also the callback given to StartHint, so each call chooses afresh among the objects still
// unpressed. Once counter has reached the task's count, no new tap hint is started.
void FruitController::InitTapHelper()
{
    const int task = CurrentTask();
    if (task >= 0 && counter < TaskCount(task)) HintTapValidator(tasks[size_t(task)].objects);
}

void FruitController::HintTapValidator(const Taps& objectList)
{
    std::vector<FruitTap*> open;
    for (auto& tap : objectList)
        if (tap && !tap->isPressed) open.push_back(tap.Get());
    if (open.empty() || !hintDragController) return;
    // A single open object is taken without spending a random draw.
    const int j = open.size() >= 2 ? Draw(int(open.size())) : 0;
    const engine::Vector3 at = open[size_t(j)]->GetTransform()->Position();
    // A tap has no path to show, so the hint starts and ends at the same point; the drag hint
    // passes two different ones.
    hintDragController->StartHint(at, at, [this] { InitTapHelper(); });
}

engine::Routine FruitController::InitDragHint()
{
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->CurrentVoiceClip()) : 0.0f};
    InitDragHelper();
}

void FruitController::InitDragHelper()
{
    const int task = CurrentTask();
    if (task >= 0) HintDragValidator(tasks[size_t(task)].cards, tasks[size_t(task)].slot.Get());
}

void FruitController::HintDragValidator(const Cards& from, NumberSlot* to)
{
    if (!to || !hintDragController) return;
    NumberDrag* right = nullptr;
    // The search does not stop at a match, so the last one would win; SetID gives its non-zero id
    // to one card only.
    for (auto& card : from)
        if (card && card->id == to->id) right = card.Get();
    if (!right) return;
    hintDragController->StartHint(right->GetTransform()->Position(), to->GetTransform()->Position(),
                                  [this] { InitDragHelper(); });
}

engine::Routine FruitController::WaitForCompletionNumber()
{
    isBlockedButton = true;
    // The wait is the length of the number clip at index progress, read when the routine starts.
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->Numbers(), progress) : 0.0f};
    isBlockedButton = false;
}

void FruitController::OpenTwoTasks()
{
    // Task one's second opening voice plays while this waits, and the frame it ends on must
    // not start the opening a second time.
    if (_openingStarted) return;
    _openingStarted = true;
    // In the TwoTasks flow this ends Update's polling at once. The long flow sets it only in
    // WaitForSubTaskOne, so until then Update keeps coming here and _openingStarted turns it away.
    if (Flow() == TaskFlow::TwoTasks) isIntroPlayed = true;
    if (soundController) soundController->PlayFirstTask(1);
    StartRoutine(WaitForSubTaskOne());
    StartRoutine(InitTapHint());
}

// Waits out voice 1, which OpenTwoTasks has just started, before voice 2 begins and the first
// objects accept taps.
engine::Routine FruitController::WaitForSubTaskOne()
{
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->Voices(), 1) : 0.0f};
    if (megaPhoneController) megaPhoneController->SetIsFirstRun(false);
    if (soundController) soundController->PlayVoice(2);
    MakeInteractable(tasks[0].objects);
    if (Flow() == TaskFlow::TwoTasksLong) isIntroPlayed = true;
}

// Speaks the opening of the second task, whose voice 5 AfterFader has already started. TwoTasks
// goes on with voice 6, the long flow with 6 and then 7. The objects accept taps only after the
// last of them has had its length.
engine::Routine FruitController::WaitForSubTask()
{
    auto* sound = soundController.Get();
    const bool longer = Flow() == TaskFlow::TwoTasksLong;
    co_await engine::WaitForSeconds{sound ? LengthOf(sound->Voices(), 5) : 0.0f};
    if (longer) {
        if (sound) sound->PlayFirstTask(6);
        co_await engine::WaitForSeconds{sound ? LengthOf(sound->Voices(), 6) : 0.0f};
    }
    const int counting = longer ? 7 : 6;
    if (sound) sound->PlayVoice(counting);
    if (megaPhoneController) {
        megaPhoneController->RepeatTask();
        megaPhoneController->SetIsFirstRun(false);
    }
    co_await engine::WaitForSeconds{sound ? LengthOf(sound->Voices(), counting) : 0.0f};
    MakeInteractable(tasks[1].objects);
}

namespace {
// The image of `obj`'s child `index` (and of that child's first child when `andItsFirst`),
// faded out; a missing child is logged and skipped.
void FadeChild(engine::SceneObject* obj, int index, bool andItsFirst)
{
    auto* t = obj ? obj->GetTransform() : nullptr;
    if (!t || index >= t->ChildCount()) {
        Warn("a centred object has no child " + std::to_string(index) + " to fade");
        return;
    }
    auto* child = t->GetChild(index);
    // A child that exists but has no image is passed over without a log line.
    if (auto* image = child->GetSceneObject()->GetComponent<engine::Image>()) engine::DOFade(image, 0.0f, 0.5f);
    // Passing false ends the recursion one level down.
    if (andItsFirst) FadeChild(child->GetSceneObject(), 0, false);
}
void FadeOwn(engine::SceneObject* obj)
{
    if (auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr) engine::DOFade(image, 0.0f, 0.5f);
}
// Logs a missing entry and returns null, which FadeOwn and FadeChild both accept, so callers can
// pass the result straight on.
engine::SceneObject* Entry(const Objects& list, size_t index)
{
    if (index < list.size() && list[index]) return list[index].Get();
    Warn("no centred object " + std::to_string(index) + " to fade");
    return nullptr;
}
} // namespace

// Clears the solved task's objects after waitTime and starts the change to the next task. Which
// children fade depends on how each flow nests its pictures, so a change to the scene's hierarchy
// has to be matched here.
engine::Routine FruitController::DisAppearObjects(int task, float waitTime)
{
    co_await engine::WaitForSeconds{waitTime};
    const Objects& list = tasks[size_t(task)].centred;
    if (Flow() == TaskFlow::ThreeTasks) {
        for (auto& entry : list) FadeOwn(entry.Get());
        FadeChild(Entry(list, 0), 0, false);
        if (task == 0) {
            FadeChild(Entry(list, 1), 1, true);
        } else {
            FadeChild(Entry(list, 1), 0, false);
            FadeChild(Entry(list, 2), 1, true);
        }
    } else {
        auto* first = Entry(list, 0);
        if (Flow() == TaskFlow::TwoTasks) {
            FadeChild(first, 0, true);
            FadeChild(first, 1, true);
        } else {
            const int children = first ? first->GetTransform()->ChildCount() : 0;
            for (int i = 0; i <= 6; ++i)
                if (i <= 2 || children > i) FadeChild(first, i, true);
        }
        auto* second = Entry(list, 1);
        FadeOwn(second);
        FadeChild(second, 0, false);
        FadeChild(second, 1, true);
        FadeOwn(Entry(list, 2));
    }
    // The flags still name the task just solved, because BeginTask moves them only later.
    if (isItFirstTask)
        StartRoutine(FadeTask(1, 0.5f));
    else if (Flow() == TaskFlow::ThreeTasks && isItSecondTask)
        StartRoutine(FadeTask(2, 0.5f));
    if (auto* megaphone = megaPhoneController.Get()) {
        megaphone->RemoveListener();
        megaphone->isRepetitionOn = false;
        megaphone->isMegaPhoneOn = false;
        if (Flow() == TaskFlow::ThreeTasks) megaphone->RepeatTask();
    }
    if (Flow() != TaskFlow::ThreeTasks) StopHint();
}

engine::Routine FruitController::FadeTask(int next, float time)
{
    // The next task counts from zero; a leftover count would make InitTapHelper hold back its
    // hints.
    counter = 0;
    if (Flow() != TaskFlow::ThreeTasks) {
        StopHint();
        if (megaPhoneController) megaPhoneController->SetIsFirstRun(true);
    }
    // DisAppearObjects passes 0.5, the length of its own fades, so the objects are gone before the
    // fader comes up.
    co_await engine::WaitForSeconds{time};
    if (!fader) {
        Warn("no fader: the next task starts at once");
        BeginTask(next);
        AfterFader(next);
        co_return;
    }
    fader->GetSceneObject()->SetActive(true);
    if (auto& old = tasks[size_t(next - 1)].panel) old->SetActive(false);
    // BeginTask runs when the fader is fully opaque, which hides the change of panel and cards.
    // AfterFader runs once it is clear again.
    engine::Sequence::Create()
        .Append(engine::DOFade(fader, 1.0f, 0.5f).OnComplete([this, next] { BeginTask(next); }))
        .Append(engine::DOFade(fader, 0.0f, 0.5f).OnComplete([this, next] { AfterFader(next); }));
}

void FruitController::BeginTask(int next)
{
    CountingTask& task = tasks[size_t(next)];
    if (task.panel) task.panel->SetActive(true);
    // Exactly one flag is left set. This has to precede InitTapHint, whose helper finds the
    // objects to point at through CurrentTask.
    isItFirstTask = false;
    isItSecondTask = next == 1;
    isItThirdTask = next == 2;
    ChangeDraggableNumbers(task.faces, task.number, task.cards);
    ChangeDraggableBackground(task.backgrounds);
    StartRoutine(InitTapHint());
}

// Three-task scenes accept taps at once, under voice 3 for task 1 or voice 5 for task 2. The
// two-task flows only start voice 5 here and leave the taps to WaitForSubTask.
void FruitController::AfterFader(int next)
{
    if (fader) fader->GetSceneObject()->SetActive(false);
    if (Flow() == TaskFlow::ThreeTasks) {
        MakeInteractable(tasks[size_t(next)].objects);
        if (soundController) soundController->PlayVoice(next == 1 ? 3 : 5);
        return;
    }
    if (soundController) soundController->PlayFirstTask(5);
    if (megaPhoneController) megaPhoneController->ShowMegaphoneIconFirstTime();
    StartRoutine(WaitForSubTask());
}

void FruitController::Recolour(int task)
{
    auto* first = Entry(tasks[size_t(task)].centred, 0);
    if (!first) return;
    auto* t = first->GetTransform();
    // Task 1 recolours three children when there are more than two; otherwise the limit is two, so
    // task 0 with four children still takes two. The loops also stop at the real child count.
    const int taken = task == 1 && t->ChildCount() > 2 ? 3 : 2;
    // Fades what lies on top of each child, its own first child, while the child itself turns
    // white below.
    for (int i = 0; i < taken && i < t->ChildCount(); ++i) FadeChild(t->GetChild(i)->GetSceneObject(), 0, false);
    for (int i = 0; i < taken && i < t->ChildCount(); ++i)
        if (auto* image = t->GetChild(i)->GetSceneObject()->GetComponent<engine::Image>())
            // As the scene gives it: 255 in each channel, drawn clamped to white.
            engine::DOColor(image, engine::Color(255, 255, 255, 1), 0.5f);
}

} // namespace GameContents::TaskelCompany_counting_c4210221
