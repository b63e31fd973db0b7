/*
 * Runs a scene in which fruits are tapped, three number cards appear and the right one is dragged
 * to a slot. Start deals the cards, Update waits for the opening voice and unlocks the fruits,
 * ScaleUpSings brings in the signs and cards, and Complete leads through the last voice to the
 * finish event. The steps between these phases are called from outside, with counter and progress
 * carrying the state. The waits are coroutines timed by clip lengths, so a voice has to be started
 * before the routine that measures it.
 */
#include "GameContents/TaskelCompany_counting_c4210221/FruitController.h"

#include "GameContents/TaskelCompany_counting_c4210221/FruitTap.h"
#include "GameContents/TaskelCompany_counting_c4210221/NumberDrag.h"
#include "GameContents/TaskelCompany_counting_c4210221/NumberSlot.h"

#include "GameContents/counting_kit/Clips.h"
#include "GameContents/counting_kit/NumberName.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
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
    // Erasing moves the later entries down by one, so the same picture cannot be dealt twice, but
    // an index worked out before this call may point at another picture after it.
    working.erase(working.begin() + index);
    return true;
}
} // namespace

// A row count of zero or less means the row sets none: with row->count 0 and taskOne 4 the result
// is 4.
int FruitController::Count() const { return row && row->count > 0 ? row->count : taskOne; }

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
    // Runs every frame but gets past this line once, in the first frame without a playing voice;
    // isIntroPlayed then shuts it. Without a sound controller that is the very first frame.
    if (isIntroPlayed || (soundController && soundController->VoicePlaying())) return;
    if (megaPhoneController) megaPhoneController->SetIsFirstRun(false);
    if (soundController) soundController->PlayVoice(1);
    MakeInteractable(balls);
    isIntroPlayed = true;
    // Has to follow PlayVoice(1), because the routine takes its waiting time from the current
    // voice clip.
    StartRoutine(InitTapHint());
}

// Marks one card as right with `id` and the other two as wrong with 0. MoveOtherNumbersDown and
// HintDragValidator rely on these ids, not on the pictures.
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
    // b and c are the two positions left over by a, in rising order: a = 0 gives 1 and 2, a = 1
    // gives 0 and 2, a = 2 gives 0 and 1.
    const int a = Draw(3);
    const int b = a == 0 ? 1 : 0;
    const int c = a == 2 ? 1 : 2;
    // The ids are set before the pictures are checked, so the cards still have a right answer when
    // a picture is missing.
    SetID(1, a, b, c, taskNumbers);
    if (draggableNumbers.size() < 3) {
        Warn("the cards need three faces; they keep their pictures");
        return;
    }
    // Pictures are taken out of a copy, which leaves numberImages whole for the next deal.
    Pictures working = numberImages;
    // The picture of number n sits at index n - 1, so task 4 takes entry 3. It goes first so that
    // no wrong card can draw it.
    if (!TakeOnto(working, task - 1, draggableNumbers[size_t(a)])) return;
    DrawWrongNumbers(working, draggableNumbers, task, b, c);
}

void FruitController::DrawWrongNumbers(Pictures& working, const Images& faces, int task, int b, int c)
{
    // Without a row the scene plays by the OneToNine rule.
    const WrongNumbers rule = row ? row->wrongNumbers : WrongNumbers::OneToNine;
    if (rule == WrongNumbers::FirstTen) {
        // The candidates are values: the draw of card b takes its own value out, not a position.
        std::vector<int> ints;
        for (int v = 1; v <= 9; ++v)
            if (v != task) ints.push_back(v);
        const int r = Draw(int(ints.size()));
        if (!TakeOnto(working, r, faces[size_t(b)])) return;
        if (auto it = std::find(ints.begin(), ints.end(), r); it != ints.end()) ints.erase(it);
        // ints serves only as the range of this draw; the picture comes from `working`. With task
        // 4, r = 5 removes the value 5 and leaves seven candidates.
        TakeOnto(working, Draw(int(ints.size())), faces[size_t(c)]);
        return;
    }
    int candidates = 0;
    switch (rule) {
    case WrongNumbers::OneToNine:
        // The right picture is already out, so a task from 1 to 9 leaves eight of the first nine
        // at the front of `working`. Task 10 takes none of them and leaves nine.
        candidates = task <= 9 && task >= 1 ? 8 : 9;
        break;
    case WrongNumbers::BelowTask:
        // The smaller numbers lie at the front of the list: for taskOne 4 they are 1, 2 and 3,
        // three candidates.
        candidates = std::max(0, taskOne - 1);
        break;
    case WrongNumbers::OneAndTwo:
        // A task of 1 or 2 has used up one of the first two pictures.
        candidates = task == 1 || task == 2 ? 1 : 2;
        break;
    // Already dealt with by the early return above.
    case WrongNumbers::FirstTen:
        break;
    }
    for (int card : {b, c}) {
        if (!TakeOnto(working, Draw(candidates), faces[size_t(card)])) return;
        // Each take shortens the front range by one, so eight candidates become seven for the
        // second card.
        candidates = std::max(0, candidates - 1);
    }
}

void FruitController::ChangeDraggableBackground(const Images& draggableNumbersBackground)
{
    Pictures working = backgroundImages;
    // The draw spans the whole list: with five backgrounds, 0 to 2 go on and 3 or 4 change
    // nothing.
    const int d = Draw(int(backgroundImages.size()));
    if (d >= 3) return; // more than three backgrounds: the scene's own stay
    if (draggableNumbersBackground.size() < 3 || working.size() < 3) {
        Warn("the cards need three backgrounds and three pictures; they keep theirs");
        return;
    }
    // The drawn card takes its own entry, the middle one of the rest a random one, the last the first.
    const int first = d;
    // For d = 1, card 1 takes picture 1, card 0 draws from pictures 0 and 2, and card 2 gets the
    // one left. With three backgrounds all cards therefore differ.
    const int second = d == 0 ? 1 : (d == 1 ? 0 : 1);
    const int third = d == 2 ? 0 : 2;
    TakeOnto(working, d, draggableNumbersBackground[size_t(first)]);
    TakeOnto(working, Draw(int(working.size())), draggableNumbersBackground[size_t(second)]);
    TakeOnto(working, 0, draggableNumbersBackground[size_t(third)]);
}

void FruitController::MakeInteractable(const std::vector<engine::Ref<FruitTap>>& fruitTaps)
{
    for (auto& tap : fruitTaps)
        if (tap) tap->interactable = true;
}

// Grows the first two signs over one second while the card routine starts alongside. The task
// voice is started by the first call only, since the flag is cleared there; later calls still show
// the cards.
void FruitController::ScaleUpSings(const Objects& uiObjects, const Cards& taskNumbers)
{
    for (size_t i = 0; i < 2; ++i) {
        if (i < uiObjects.size() && uiObjects[i])
            engine::DOScale(uiObjects[i]->GetTransform(), engine::Vector3(1, 1, 0), 1.0f);
        else
            Warn("no sign " + std::to_string(i) + " to grow");
    }
    StartRoutine(TurnOnNumbers(taskNumbers));
    if (isItFirstTaskForSound) {
        isItFirstTaskForSound = false;
        StartRoutine(PlayTask());
    }
}

// The cards appear one, two and three seconds after the start, and the drag hint is prepared only
// when the last has had its turn. A missing card is logged but still takes its second.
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
    co_await engine::WaitForSeconds{1.0f};
    if (soundController) soundController->PlayVoice(2);
}

// Disables every card, the right one included, so none can be dragged further; only those with id
// 0 then slide down, keeping their x.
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

void FruitController::Complete()
{
    // Progress must be set to exactly 1 before the call; with another value nothing happens.
    if (progress != 1) return;
    TurnOffNumbers(taskOneNumbers);
    if (megaPhoneController) megaPhoneController->HideRepetition();
    StopHint();
    if (soundController) soundController->PlayVoice(3);
    StartRoutine(WaitForEnd());
}

engine::Routine FruitController::WaitForEnd()
{
    const FinishStops stops = row ? row->finishStops : FinishStops::None;
    if (stops == FinishStops::AtStartAndBeforeFinish) StopHint();
    // Waits out voice 3, which Complete has just started, so the finish event does not cut it off.
    // Without a sound controller there is no wait.
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->Voices(), 3) : 0.0f};
    // Every rule but None stops the hint here; AroundFinish does so again after the event.
    if (stops != FinishStops::None) StopHint();
    GameEventManager::TriggerFinish();
    if (stops == FinishStops::AroundFinish) StopHint();
}

// Taps stay blocked until the current voice has ended, and the first hint is requested just before
// they open.
engine::Routine FruitController::InitTapHint()
{
    isBlockedButton = true;
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->CurrentVoiceClip()) : 0.0f};
    InitTapHelper();
    isBlockedButton = false;
}

// Also the callback given to StartHint, so each run picks again among the fruits still unpressed.
// It stops asking once counter reaches Count().
void FruitController::InitTapHelper()
{
    if (isItFirstTask && counter < Count()) HintTapValidator(balls);
}

void FruitController::HintTapValidator(const std::vector<engine::Ref<FruitTap>>& objectList)
{
    std::vector<FruitTap*> open;
    for (auto& tap : objectList)
        if (tap && !tap->isPressed) open.push_back(tap.Get());
    if (open.empty() || !hintDragController) return;
    const int j = open.size() >= 2 ? Draw(int(open.size())) : 0;
    const engine::Vector3 at = open[size_t(j)]->GetTransform()->Position();
    // Start and end are the same point, which makes the drag hint point at one fruit.
    hintDragController->StartHint(at, at, [this] { InitTapHelper(); });
}

engine::Routine FruitController::InitDragHint()
{
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->CurrentVoiceClip()) : 0.0f};
    InitDragHelper();
}

void FruitController::InitDragHelper()
{
    if (isItFirstTask) HintDragValidator(taskOneNumbers, firstSlot.Get());
}

void FruitController::HintDragValidator(const Cards& from, NumberSlot* to)
{
    if (!to || !hintDragController) return;
    NumberDrag* right = nullptr;
    // SetID gives a single card the id 1, so a slot with id 1 finds the right card wherever it was
    // dealt.
    for (auto& card : from)
        if (card && card->id == to->id) right = card.Get();
    if (!right) return;
    hintDragController->StartHint(right->GetTransform()->Position(), to->GetTransform()->Position(),
                                  [this] { InitDragHelper(); });
}

engine::Routine FruitController::WaitForCompletionNumber()
{
    isBlockedButton = true;
    // progress picks the number clip and is read when the wait begins; changing it later does not
    // alter the wait.
    co_await engine::WaitForSeconds{soundController ? LengthOf(soundController->Numbers(), progress) : 0.0f};
    isBlockedButton = false;
}

} // namespace GameContents::TaskelCompany_counting_c4210221
