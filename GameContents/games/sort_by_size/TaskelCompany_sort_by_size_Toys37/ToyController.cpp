/*
 * Runs the toys shelf as three stages, balls, bears and rings, driven by one running count of
 * placed toys. Each stage is shuffled while still out of play, dropped toy by toy and made
 * draggable when the last has landed. Complete advances the count; the fifth and tenth placements
 * wait out their praise and fade to the next stage, and the fifteenth ends the game. Alongside
 * this, InitHint and InitHelper aim a hint at the stage in play.
 */
#include "GameContents/games/sort_by_size/TaskelCompany_sort_by_size_Toys37/ToyController.h"

#include "GameContents/kits/size_sort_kit/SizeDrag.h"
#include "GameContents/kits/size_sort_kit/SizeSlot.h"

#include "GameContents/kits/counting_kit/Clips.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::TaskelCompany_sort_by_size_Toys37 {

namespace {
SizeSortKit::SizeDrag* DragOf(const engine::Ref<engine::SceneObject>& object)
{
    return object ? object->GetComponent<SizeSortKit::SizeDrag>() : nullptr;
}
// The first child is the image DropToy switches on at landing, so child order in the scene
// matters.
engine::Image* FirstChildImage(engine::SceneObject& toy)
{
    auto* t = toy.GetTransform();
    return t->ChildCount() > 0 ? t->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
}
} // namespace

void ToyController::Awake()
{
    if (megaPhoneController) megaPhoneController->RemoveListener();
    RandomizePosition(ballObjects);
}

void ToyController::Start()
{
    if (soundController) soundController->PlayVoice(0);
    GameEventManager::TriggerShowIconMegafone();
    if (megaPhoneController) megaPhoneController->RepeatTask();
    StartRoutine(WaitForBall());
}

// Acts once, on the first frame with no voice playing; without a sound controller that is the very
// first frame.
void ToyController::Update()
{
    if (isIntroPlayed || (soundController && soundController->VoicePlaying())) return;
    isIntroPlayed = true;
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    StartRoutine(InitHint());
}

engine::Routine ToyController::WaitForBall()
{
    // The balls start dropping halfway through the first task: a voice of 1 s gives a wait of 0.5
    // s.
    co_await engine::WaitForSeconds{soundController ? 0.5f * CountingKit::LengthOf(soundController->Voices(), 0) : 0.0f};
    BallToys(ballObjects);
}

// Draws without replacement, so no place is used twice. With places −600, 0 and 600, a first draw
// of index 1 gives 0 and leaves −600 and 600 for the others. Null toys neither give nor take a
// place.
void ToyController::RandomizePosition(const Objects& list)
{
    std::vector<float> xs;
    for (const auto& toy : list)
        if (toy) xs.push_back(toy->GetTransform()->Position().x);
    for (const auto& toy : list) {
        if (!toy || xs.empty()) continue;
        const int at = engine::Random::Range(0, int(xs.size()));
        auto* t = toy->GetTransform();
        const engine::Vector3 p = t->Position();
        t->SetPosition({xs[size_t(at)], p.y, p.z});
        xs.erase(xs.begin() + at);
    }
}

void ToyController::BallToys(const Objects& list)
{
    for (const auto& toy : list)
        if (toy) toy->SetActive(true);
    DropToy(list, 0);
}

// Lands toy i, then calls itself for i + 1 when the tween completes, so five toys take about 5 ×
// 0.35 = 1.75 s. Running past the list or the shelf ends the chain and unlocks dragging. A null
// toy is skipped, and its shelf place stays empty.
void ToyController::DropToy(std::vector<engine::Ref<engine::SceneObject>> list, size_t i)
{
    if (i >= list.size() || i >= kShelf.size()) {
        if (list.size() != kShelf.size())
            engine::Log::Warning("[ToyController] a stage of " + std::to_string(list.size()) + " toys; the shelf has 5 places");
        // All have landed: the stage can be played.
        if (megaPhoneController) megaPhoneController->isFirstRun = false;
        for (const auto& toy : list)
            if (auto* drag = DragOf(toy)) drag->SetEnabled(true);
        return;
    }
    auto toy = list[i];
    if (!toy) {
        DropToy(std::move(list), i + 1);
        return;
    }
    if (soundController) soundController->PlayAppearanceSound();
    auto* t = toy->GetTransform();
    // The tween can finish after the controller or the toy is gone, so both are held as Refs and
    // tested in the callback.
    engine::Ref<ToyController> self(this);
    engine::DOLocalMove(t, {t->LocalPosition().x, kShelf[i], 0}, 0.35f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, toy, list, i] {
            if (!self) return;
            if (toy)
                if (auto* image = FirstChildImage(*toy)) image->SetEnabled(true);
            self->DropToy(list, i + 1);
        });
}

void ToyController::StopHintTimer()
{
    if (hintController) hintController->timerIsRunning = false;
}

void ToyController::Complete()
{
    // The count before this placement is also the compliment's index: the fifth ball has p = 4 and
    // gets compliment 4. From p = 15 on a call changes only the count.
    const int p = progress;
    progress = p + 1;
    if (p >= 15 || p < 0) return;
    if (p == 4 || p == 9) {
        GameEventManager::TriggerHideButtonRepetition();
        StopHintTimer();
        if (soundController) soundController->PlayCompliment(p);
        // Shuffled now, before BallToys shows the next stage, so the toys are never seen changing
        // places.
        RandomizePosition(p == 4 ? bearObjects : ringObjects);
        StartRoutine(p == 4 ? WaitForBear() : WaitForRing());
        StartRoutine(InitHint());
        return;
    }
    if (p == 14) {
        StopHintTimer();
        GameEventManager::TriggerHideButtonRepetition();
        if (soundController) soundController->PlayCompliment(14);
        StartRoutine(WaitForComplimentToFinish());
        return;
    }
    // Every other toy: its own praise.
    if (soundController) soundController->PlayCompliment(p);
}

engine::Routine ToyController::WaitForBear()
{
    co_await engine::WaitForSeconds{soundController ? CountingKit::LengthOf(soundController->Compliments(), 4) : 0.0f};
    if (soundController) soundController->AudioSourceChecker();
    FadeInBall();
}

engine::Routine ToyController::WaitForRing()
{
    co_await engine::WaitForSeconds{soundController ? CountingKit::LengthOf(soundController->Compliments(), 9) : 0.0f};
    if (soundController) soundController->AudioSourceChecker();
    FadeInBear();
}

// Named after the stage that leaves: this one hides the balls and brings in the bears with voice
// 1.
void ToyController::FadeInBall() { Fade(ballObjects, ballSlots, 1, bearObjects, bearSlots); }

void ToyController::FadeInBear() { Fade(bearObjects, bearSlots, 2, ringObjects, ringSlots); }

void ToyController::Fade(Objects& gone, Slots& goneSlots, int voice, Objects& next, Slots& nextSlots)
{
    engine::Ref<ToyController> self(this);
    // The next stage's lists are captured by reference; they are members of the controller, so the
    // check on self covers them too.
    auto after = [self, voice, &next, &nextSlots] {
        if (!self) return;
        if (auto* image = self->fader.Get()) image->GetSceneObject()->SetActive(false);
        if (self->soundController) self->soundController->PlayVoice(voice);
        self->BallToys(next);
        for (const auto& slot : nextSlots)
            if (slot) slot->GetSceneObject()->SetActive(true);
    };
    if (auto* image = fader.Get()) {
        image->GetSceneObject()->SetActive(true);
        engine::Ref<engine::Image> target(image);
        engine::Sequence::Create()
            .Append(engine::DOFade(target, 1.0f, 0.5f))
            .Append(engine::DOFade(target, 0.0f, 0.5f))
            .OnComplete(after);
    } else {
        engine::Log::Warning("[ToyController] no fader; the next stage comes at once");
    }
    // The stage before goes as the fader starts, not when it is dark; the placed toys are
    // children of the slots and go with them.
    for (const auto& toy : gone)
        if (toy) toy->SetActive(false);
    for (const auto& slot : goneSlots)
        if (slot) slot->GetSceneObject()->SetActive(false);
    if (!fader) after();
}

engine::Routine ToyController::WaitForComplimentToFinish()
{
    co_await engine::WaitForSeconds{soundController ? CountingKit::LengthOf(soundController->Compliments(), 14) : 0.0f};
    if (soundController) soundController->AudioSourceChecker();
    // Keeps the finish event to a single send, even if this routine is started again.
    if (_finished) co_return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

engine::Routine ToyController::InitHint()
{
    // Worked out before the wait: GCC 12 destroys a conditional's temporary inside a co_await twice.
    const float seconds = CountingKit::LengthOf(soundController ? soundController->CurrentVoiceClip() : nullptr);
    co_await engine::WaitForSeconds{seconds};
    InitHelper();
}

// Picks the first stage whose first toy is active and whose bound is not passed. At progress 4 one
// ball is still to be placed, so the balls are taken; at 5 they are skipped, and the bears count
// only once they are shown.
void ToyController::InitHelper()
{
    if (_finished) return;
    struct Stage {
        const Objects* list;
        const Slots* slots;
        int bound;
    };
    for (const Stage& stage : {Stage{&ballObjects, &ballSlots, 4}, Stage{&bearObjects, &bearSlots, 9},
                               Stage{&ringObjects, &ringSlots, 14}}) {
        const Objects& list = *stage.list;
        if (list.empty() || !list[0] || !list[0]->ActiveSelf() || progress > stage.bound) continue;
        HintValidator(list, *stage.slots);
        return;
    }
}

// Neither loop breaks, so the last interactable toy and the last free slot with its id win. With
// no interactable toy the first in the list is used. The callback runs InitHelper again, so the
// next hint is chosen from the state at that time.
void ToyController::HintValidator(const Objects& list, const Slots& slots)
{
    if (!hintController || list.empty()) return;
    SizeSortKit::SizeDrag* toy = nullptr;
    for (const auto& object : list)
        if (auto* drag = DragOf(object); drag && drag->interactable) toy = drag;
    if (!toy) toy = DragOf(list[0]);
    if (!toy) return;
    const SizeSortKit::SizeSlot* target = nullptr;
    for (const auto& slot : slots)
        if (slot && slot->id == toy->id && !slot->isItOccupied) target = slot.Get();
    if (!target) return;
    hintController->StartHint(toy->GetTransform()->Position(), target->GetPosition(), [this] { InitHelper(); });
}

} // namespace GameContents::TaskelCompany_sort_by_size_Toys37
