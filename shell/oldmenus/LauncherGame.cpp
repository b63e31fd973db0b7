/*
 * Plays bubble items that appear at a set of cells, and fills free cells on a timer. The
 * controller keeps a queue of items and a table of busy cells; SpawnItem marks a cell and starts
 * the front item. The item then goes from step to step, mostly when Chain reports that an
 * animation has completed, and reacts to the pointer once its bubble floats. The touch and the end
 * of the float time lead by different steps to StepFive and StepSix, which hides the item and
 * reports its cell back to InvokeTap.
 */
#include "shell/oldmenus/LauncherGame.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Velmora::LauncherGame {

void ItemLauncherGame::PlayOnce(engine::AudioSource* source, const engine::AudioClipPtr& clip)
{
    if (source && clip) source->PlayOneShot(clip);
}

void ItemLauncherGame::Chain(int track, const std::string& animation, bool loop, void (ItemLauncherGame::*next)())
{
    auto* graphic = rigVisual.Get();
    auto* state = graphic ? graphic->GetAnimationState() : nullptr;
    // The next step is run only by the completion callback, so without an animation state the
    // sequence goes no further.
    if (!state) return;
    auto entry = state->SetAnimation(track, animation, loop);
    if (!entry || !next) return;
    engine::Ref<ItemLauncherGame> self(this);
    // Shared by all copies of the callback, so the next step runs at most once per call even if
    // the entry reports completion again.
    auto fired = std::make_shared<bool>(false);
    entry->OnComplete().Add([self, next, fired](engine::TrackEntry*) {
        if (*fired) return;
        *fired = true;
        // An item destroyed or hidden in the meantime takes no further step.
        if (auto* item = self.Get(); item && item->GetSceneObject()->ActiveInHierarchy()) (item->*next)();
    });
}

void ItemLauncherGame::StartAnimation(int cellId, std::function<void(int)> onEnd)
{
    id = cellId;
    interactable = false;
    eventItem = std::move(onEnd);
    StepOne();
    // Drawn in time although StepOne has already run: the kind is first read in StepTwo, after
    // up_Anim has completed.
    index = engine::Random::Range(0, Kinds);
}

void ItemLauncherGame::StepOne()
{
    PlayOnce(audioSource2.Get(), bubble_in);
    Chain(0, up_Anim, false, &ItemLauncherGame::StepTwo);
}

void ItemLauncherGame::StepTwo()
{
    if (auto* graphic = rigVisual.Get(); graphic && graphic->GetSkeleton()) {
        if (index >= 0 && index < int(items.size())) graphic->GetSkeleton()->SetAttachment(ItemSlot, items[size_t(index)]);
        else engine::Log::Error("ItemLauncherGame: no attachment for object kind " + std::to_string(index));
    }
    // Track 0 idles in a loop with nothing to follow, while track 1 carries the bubble and drives
    // the steps from here on.
    Chain(0, idle_Anim, true, nullptr);
    Chain(1, bubble_in_Anim, false, &ItemLauncherGame::StepThree);
}

void ItemLauncherGame::StepThree() { StartRoutine(StepThreeCotask()); }

engine::Routine ItemLauncherGame::StepThreeCotask()
{
    Chain(1, bubble_idle_Anim, true, nullptr);
    // StartAnimation cleared this flag, so the pointer has no effect until the bubble is fully in.
    interactable = true;
    co_await engine::WaitForSecondsRealtime{FloatSeconds};
    OnHide();
}

void ItemLauncherGame::OnPointerEnter(engine::PointerEventData&)
{
    if (!interactable) return;
    // Cleared first, so that a second pointer entry does not start the touch steps again.
    interactable = false;
    StepFour();
    PlayOnce(audioSource2.Get(), object_appear);
}

void ItemLauncherGame::StepFour()
{
    PlayOnce(audioSource2.Get(), disappearance);
    Chain(1, bubble_out_Anim, false, &ItemLauncherGame::StepBubleOut);
}

void ItemLauncherGame::StepBubleOut()
{
    // Only the touch path comes through here, with tap_Anim and the kind's own sound; StepFour1
    // goes from the bubble's end straight to StepFive.
    Chain(1, tap_Anim, false, &ItemLauncherGame::StepFive);
    if (index >= 0 && index < int(sounds.size())) PlayOnce(audioSource1.Get(), sounds[size_t(index)]);
}

void ItemLauncherGame::OnHide()
{
    StepFour1();
    PlayOnce(audioSource2.Get(), object_appear);
}

void ItemLauncherGame::StepFour1()
{
    PlayOnce(audioSource2.Get(), disappearance);
    Chain(1, bubble_out_Anim, false, &ItemLauncherGame::StepFive);
}

void ItemLauncherGame::StepFive() { Chain(1, down_Anim, false, &ItemLauncherGame::StepSix); }

void ItemLauncherGame::StepSix()
{
    if (auto* home = ItemPos.Get()) GetTransform()->SetPosition(home->Position());
    // Hidden before the cell is reported free, because SpawnItem refuses an item that is still
    // active.
    GetSceneObject()->SetActive(false);
    if (eventItem) eventItem(id);
}

void LauncherGameController::Start()
{
    // In this table 1 marks a busy cell; InvokeTap sets it back to 0.
    cell.fill(0);
    poolQueue.clear();
    for (auto& blueprint : blueprints)
        if (auto* original = blueprint.Get()) CreatItem(original);
}

engine::SceneObject* LauncherGameController::CreatItem(engine::SceneObject* blueprint)
{
    auto* item = engine::Instantiate(blueprint, itemPos.Get());
    if (auto* launcher = item->GetComponent<ItemLauncherGame>()) launcher->ItemPos = itemPos;
    item->SetActive(false);
    poolQueue.push_back(item);
    return item;
}

void LauncherGameController::Update()
{
    if (timeRemaining > 0) {
        timeRemaining -= engine::Time::DeltaTime();
        return;
    }
    SpawnFromPool();
    // The full wait starts again whether or not an item came up, so a refused spawn is tried again
    // only after SpawnSeconds.
    timeRemaining = SpawnSeconds;
}

int LauncherGameController::SpawnFromPool() { return SpawnFromPool(engine::Random::Range(0, 4)); }

int LauncherGameController::SpawnFromPool(int r)
{
    if (cell[size_t(r)] != 1) return SpawnItem(r) ? r : -1;
    for (int probe = 0; probe < 4; ++probe) {
        // Searches on from the drawn cell and wraps round to 0. With Cells at 4 and cells 2 and 3
        // busy, a draw of 2 probes 3 and then 0. The result is the cell really filled, or -1 if
        // none was.
        r = r + 1 >= Cells ? 0 : r + 1;
        if (cell[size_t(r)] != 1) return SpawnItem(r) ? r : -1;
    }
    return -1;
}

bool LauncherGameController::SpawnItem(int i)
{
    if (i < 0 || i >= int(blueprintsPositions.size()) || !blueprintsPositions[size_t(i)].Get()) {
        engine::Log::Error("LauncherGameController: no spawn point for cell " + std::to_string(i));
        return false;
    }
    if (poolQueue.empty()) return false;
    engine::SceneObject* item = poolQueue.front().Get();
    // With fewer templates than running items the front item may still run: restarting it
    // would leave its old cell busy for ever, so this spawn waits for the next turn.
    if (!item || item->ActiveSelf()) {
        engine::Log::Warning("LauncherGameController: every item is running; the spawn is skipped");
        return false;
    }
    // Taken out only after all the checks, so a refused spawn leaves the queue and the cells
    // unchanged.
    poolQueue.pop_front();
    cell[size_t(i)] = 1;
    item->SetActive(true);
    // Cells 0 to 2 go under itemPos, the others under itemPos1. The position is set after the
    // parent, so the spawn point decides where the item ends up.
    item->GetTransform()->SetParent(i < 3 ? itemPos.Get() : itemPos1.Get(), true);
    item->GetTransform()->SetPosition(blueprintsPositions[size_t(i)]->Position());
    if (auto* launcher = item->GetComponent<ItemLauncherGame>()) launcher->StartAnimation(i, [this](int c) { InvokeTap(c); });
    // Queued again while still running, which makes the items take turns: A, B, C becomes B, C, A.
    poolQueue.push_back(item);
    return true;
}

void LauncherGameController::InvokeTap(int index)
{
    if (index >= 0 && index < Cells) cell[size_t(index)] = 0;
}

} // namespace Velmora::LauncherGame
