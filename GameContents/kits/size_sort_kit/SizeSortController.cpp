/*
 * Drives a themed scene as a chain of routines and tween callbacks: the first stage opens once the
 * intro voice falls silent, and accepted drops reported to Complete move one counter on. That
 * counter decides when the next pair opens and when the closing compliments begin. The idle hint
 * runs beside this chain and picks its pair from the objects that are active and, in the usual
 * case, from the same counter. A null row selects built-in defaults, and without a sound
 * controller the clips and the waits for them are skipped.
 */
#include "GameContents/kits/size_sort_kit/SizeSortController.h"

#include "GameContents/kits/size_sort_kit/SizeDrag.h"
#include "GameContents/kits/size_sort_kit/SizeSlot.h"

#include "GameContents/kits/counting_kit/Clips.h"
#include "GameContents/kits/counting_kit/DragHint.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"

namespace GameContents::SizeSortKit {

namespace {
SizeDrag* DragOf(const engine::Ref<engine::SceneObject>& object)
{
    return object ? object->GetComponent<SizeDrag>() : nullptr;
}
} // namespace

// Gatekeeper for stage data: a non-null result guarantees that items 0 and 1 exist, so callers
// index both without checking. An index out of range gives null silently, a short or empty pair
// also logs a warning.
const Objects* SizeSortController::StageList(int stage) const
{
    if (stage < 0 || stage >= StageCount()) return nullptr;
    const Objects& list = stages[size_t(stage)].items;
    if (list.size() < 2 || !list[0] || !list[1]) {
        engine::Log::Warning("[SizeSortController] stage " + std::to_string(stage) + " needs two items");
        return nullptr;
    }
    return &list;
}

void SizeSortController::Awake()
{
    if (megaPhoneController) megaPhoneController->RemoveListener();
    // Later stages are shuffled in Complete; either way the swap comes before ShowStage pops the
    // pair up.
    if (const Objects* first = StageList(0)) RandomizePosition(*first);
}

void SizeSortController::Start()
{
    if (row && row->introIsTask) {
        // The intro is the scene's only task: it is spoken under the megaphone protocol.
        if (soundController) soundController->PlayVoice(0);
        GameEventManager::TriggerShowIconMegafone();
        if (megaPhoneController) megaPhoneController->RepeatTask();
        return;
    }
    if (megaPhoneController) megaPhoneController->RepeatTask();
    if (soundController) soundController->PlayFirstTask(0);
    GameEventManager::TriggerShowIconMegafone();
}

void SizeSortController::Update()
{
    if (isIntroPlayed) return;
    // Start must have begun a voice by now, because with none playing the first stage opens at
    // once. The flag set below makes the rest run a single time.
    if (soundController && soundController->VoicePlaying()) return;
    isIntroPlayed = true;
    if (row && row->introIsTask) {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
    }
    // The stage goes first because it may speak its task at once (zero lead, voice before the
    // items); InitHint then picks up that clip's length instead of the intro's.
    StartStage(0);
    StartRoutine(InitHint());
}

void SizeSortController::RandomizePosition(const Objects& list)
{
    if (list.size() < 2 || !list[0] || !list[1]) return;
    // Draws 0, 1 and 2 go on to swap; 3 and 4 leave the pair as it is.
    if (engine::Random::Range(0, 5) > 2) return;
    auto* a = list[0]->GetTransform();
    auto* b = list[1]->GetTransform();
    const engine::Vector3 at = a->Position();
    a->SetPosition(b->Position());
    b->SetPosition(at);
}

void SizeSortController::EnableSlots(const Objects& list)
{
    for (const auto& item : list) {
        auto* drag = DragOf(item);
        if (!drag) continue;
        // Every slot with the item's id is switched on, so duplicates of an id all open. Nothing
        // here switches slots of earlier stages off.
        for (const auto& slot : slots)
            if (slot && slot->id == drag->id) slot->GetSceneObject()->SetActive(true);
    }
}

void SizeSortController::StartStage(int stage) { StartRoutine(WaitForStage(stage)); }

engine::Routine SizeSortController::WaitForStage(int stage)
{
    // Stays null without a row or for a stage outside it; the plain 0.5 s lead then applies and no
    // task is spoken here.
    const StageRow* stageRow = row && stage >= 0 && stage < int(row->stages.size()) ? &row->stages[size_t(stage)] : nullptr;
    if (stageRow && stageRow->leadCompliment >= 0) {
        GameEventManager::TriggerHideButtonRepetition();
        if (soundController) soundController->PlayCompliment(stageRow->leadCompliment);
        co_await engine::WaitForSeconds{
            soundController ? CountingKit::LengthOf(soundController->Compliments(), stageRow->leadCompliment) : 0.0f};
    } else if (const float lead = stageRow ? stageRow->leadSeconds : 0.5f; lead > 0) {
        co_await engine::WaitForSeconds{lead};
    }
    if (stageRow && row->taskVoice == TaskVoice::Before && stageRow->speaks) {
        // The items pop up half-way through the task.
        if (soundController) soundController->PlayVoice(stageRow->taskClip);
        // A 2 s task holds the items back for 1 s and is still being spoken when they appear.
        co_await engine::WaitForSeconds{
            soundController ? 0.5f * CountingKit::LengthOf(soundController->Voices(), stageRow->taskClip) : 0.0f};
    }
    ShowStage(stage);
    SwitchOutlines(stage);
}

void SizeSortController::SwitchOutlines(int stage)
{
    // Visits all stages, not just the previous one, so outlines left enabled in the scene are also
    // turned off.
    for (int k = 0; k < StageCount(); ++k)
        for (const auto& outline : stages[size_t(k)].outlines)
            if (auto* image = outline ? outline->GetComponent<engine::Image>() : nullptr) image->SetEnabled(k == stage);
}

void SizeSortController::ShowStage(int stage)
{
    const Objects* list = StageList(stage);
    if (!list) return;
    for (const auto& item : *list) item->SetActive(true);
    if (soundController) soundController->PlayAppearanceSound();
    const float oneScale = row ? row->itemOneScale : 1.0f;
    const int taskClip = row ? row->stages[size_t(stage)].taskClip : stage + 1;
    // A task already spoken in WaitForStage must not be repeated after the pop-up, hence the test
    // for After. Without a row the stage always speaks, using clip stage + 1.
    const bool speaksAfter = !row || (row->taskVoice == TaskVoice::After && row->stages[size_t(stage)].speaks);
    engine::Ref<engine::SceneObject> one = (*list)[1];
    // The two pop-ups are chained, 0.25 s each, so voice and slots come about half a second after
    // the items are activated. Both items are expected to start at a smaller scale, as the tween
    // only sets the end value.
    engine::DOScale((*list)[0]->GetTransform(), 1.0f, 0.25f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this, one, oneScale, taskClip, stage, speaksAfter] {
            if (soundController) soundController->PlayAppearanceSound();
            // The item is held by Ref and tested here because it may have gone while the first
            // tween ran; the chain then ends without voice or slots.
            if (!one) return;
            engine::DOScale(one->GetTransform(), oneScale, 0.25f)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([this, taskClip, stage, speaksAfter] {
                    if (megaPhoneController) megaPhoneController->isFirstRun = false;
                    if (soundController && speaksAfter) soundController->PlayVoice(taskClip);
                    if ((!row || row->slotsOn) && StageList(stage)) EnableSlots(*StageList(stage));
                });
        });
}

void SizeSortController::Complete()
{
    // The count before this drop picks the branch. With three stages there are six drops: 1 and 3
    // open stages 1 and 2, 5 ends the game, and 0, 2 and 4 only count. From 6 on nothing more
    // happens.
    const int read = progress;
    progress = read + 1;
    const int drops = 2 * StageCount();
    if (read == drops - 1) {
        if (soundController) soundController->AudioSourceChecker();
        GameEventManager::TriggerHideButtonRepetition();
        if (hintController) hintController->timerIsRunning = false;
        const std::vector<int> ends = row ? row->endCompliments : std::vector<int>{0};
        if (soundController && !ends.empty()) soundController->PlayCompliment(ends.front());
        StartRoutine(WaitForComplimentToFinish());
        return;
    }
    if (read % 2 == 1 && read < drops - 1) {
        const int next = (read + 1) / 2;
        if (soundController) soundController->AudioSourceChecker();
        if (hintController) hintController->timerIsRunning = false;
        if (const Objects* list = StageList(next)) RandomizePosition(*list);
        StartStage(next);
    }
}

engine::Routine SizeSortController::WaitForComplimentToFinish()
{
    const std::vector<int> ends = row ? row->endCompliments : std::vector<int>{0};
    // Complete has already started the first compliment, so pass 0 only waits for it and later
    // passes play their own. Clips of 1.5 s and 2 s delay the finish by 3.5 s; an empty list gives
    // no delay.
    for (size_t i = 0; i < ends.size(); ++i) {
        if (i > 0 && soundController) soundController->PlayCompliment(ends[i]);
        co_await engine::WaitForSeconds{
            soundController ? CountingKit::LengthOf(soundController->Compliments(), ends[i]) : 0.0f};
    }
    if (_finished) co_return;
    // Set before the finish event, so a second run cannot raise it again and InitHelper stops
    // offering hints.
    _finished = true;
    if (row && row->stopsTruckSounds) {
        if (smallTruck) smallTruck->Stop();
        if (bigTruck) bigTruck->Stop();
    }
    const bool stopsHint = row && row->stopsHintAtFinish && hintController;
    if (stopsHint) hintController->timerIsRunning = false;
    GameEventManager::TriggerFinish();
    // Cleared a second time in case something reacting to the finish event set the timer running.
    if (stopsHint && hintController) hintController->timerIsRunning = false;
}

engine::Routine SizeSortController::InitHint()
{
    // The clip is taken before the wait, so a voice that starts meanwhile does not lengthen it.
    const engine::AudioClipPtr clip = soundController ? soundController->CurrentVoiceClip() : nullptr;
    co_await engine::WaitForSeconds{CountingKit::LengthOf(clip)};
    // Arms nothing if no pair is shown yet. With a 1 s intro and a 2 s task spoken before its
    // items, the pair appears at 0.5 + 1 = 1.5 s, after this call at 1 s, and the hint waits for a
    // later call.
    InitHelper();
}

void SizeSortController::InitHelper()
{
    if (_finished) return;
    std::vector<int> order;
    if (row) order = row->hintOrder;
    else
        for (int k = 0; k < StageCount(); ++k) order.push_back(k);
    for (int k : order) {
        const Objects* list = StageList(k);
        if (!list) continue;
        // Items of a finished stage may stay active, so the bound is what rules them out: stage 0
        // has bound 1 and drops out when the count reaches 2.
        const int bound = row ? row->stages[size_t(k)].hintBound : 2 * k + 1;
        const bool shown = row && row->hintOnAnyActive ? ((*list)[0]->ActiveSelf() || (*list)[1]->ActiveSelf())
                                                       : (*list)[0]->ActiveSelf() && progress <= bound;
        if (shown) {
            HintValidator(*list);
            return;
        }
    }
}

void SizeSortController::HintValidator(const Objects& list)
{
    auto* zero = DragOf(list[0]);
    auto* one = DragOf(list[1]);
    if (!zero || !one || !hintController) return;
    SizeDrag* picked = CountingKit::OneThatTakesTheFinger(zero, one);
    const SizeSlot* target = nullptr;
    if (row && row->hintTarget == HintTarget::FirstOfTwo) {
        // Looks at the first two entries only, so the pair of shared slots must lead the list.
        for (size_t i = 0; i < 2 && i < slots.size() && !target; ++i)
            if (slots[i] && slots[i]->id == picked->id) target = slots[i].Get();
    } else {
        const bool freeOnly = row && row->hintTarget == HintTarget::LastFree;
        // There is no early exit, so the last match wins. Under LastFree, if slots 0 and 1 share
        // the id and slot 0 is taken, the hand goes to slot 1.
        for (const auto& slot : slots)
            if (slot && slot->id == picked->id && !(freeOnly && slot->isItOccupied)) target = slot.Get();
    }
    if (!target) return;
    // The callback searches again instead of reusing this pair, so the next hand follows any drops
    // made in between.
    hintController->StartHint(picked->GetTransform()->Position(), target->GetPosition(), [this] { InitHelper(); });
}

} // namespace GameContents::SizeSortKit
