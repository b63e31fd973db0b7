/*
 * Runs the road game from the first level's intro to the end of the last level. The level in play
 * is the front of levels: finishing it erases it and shows the next one, and when no usable level
 * follows the game ends. SceneStart plays the sounds and arms the idle hand, PressGoButton starts
 * Drive, and Drive compares the placed arrows with the checkpoints tile by tile. This work spans
 * many frames, so the tasks hold Refs and test them after waits.
 */
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/RoadGameController.h"

#include "GameContents/kits/game_controller_base/DragAndDropUIAsyncSystem.h"
#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"

#include "engine/async/Delay.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cctype>

namespace GameContents::OblasterCompany_coding_3f1286d3 {

using GameControllerKit::AudioClipExtensions;

namespace {
bool Present(const LevelContainer* level) { return level && level->Valid(); }

std::string Lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Lets a task wait for a routine: the routine is started on owner, and the task polls its handle
// until it has stopped. The owner must not be null.
engine::Task<> AwaitRoutine(engine::Behaviour* owner, engine::Routine routine)
{
    auto handle = owner->StartRoutine(std::move(routine));
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    auto awaited = engine::Tasks::WaitWhile([handle] { return handle.IsRunning(); });
    co_await awaited;
}
} // namespace

// The result points into the levels vector, so it must not be used once EndGameHandlerAsync has
// erased the front.
const LevelContainer* RoadGameController::FirstLevel() const { return levels.empty() ? nullptr : &levels.front(); }

engine::AudioClipPtr RoadGameController::TaskLevelSound() const
{
    return levels.empty() ? nullptr : levels.front().TaskSound;
}

void RoadGameController::OnGameAwake()
{
    for (const auto& level : levels) SetActiveLevel(&level, false);
}

void RoadGameController::OnCodingStart() { StartRoutine(SceneStart()); }

// The chooser captures a raw this and sits in the shared hint controller, so it is cleared before
// this object goes away.
void RoadGameController::OnCodingDestroy()
{
    if (auto* hint = HintController::shared()) hint->OnDragHintShouldBeShown = nullptr;
}

// Road and UI are switched together; a level that lacks either is left alone.
void RoadGameController::SetActiveLevel(const LevelContainer* level, bool active)
{
    if (!Present(level)) return;
    level->PathBuilderRoad->GetSceneObject()->SetActive(active);
    level->LevelUI->SetActive(active);
}

engine::Routine RoadGameController::SceneStart()
{
    const LevelContainer* first = FirstLevel();
    if (!Present(first)) co_return;
    SetActiveLevel(first, true);
    currentIndex = 0;
    co_await PlayTaskSound(first->IntroSound);
    co_await PlayTaskSound(TaskLevelSound());
    // The checkpoint list has to be filled before the chooser can run: with roads empty,
    // OnHintShouldBeShown would point at the Go button straight away.
    RefreshPath();
    if (auto* hint = HintController::shared()) {
        hint->OnDragHintShouldBeShown = [this] { return OnHintShouldBeShown(); };
        hint->StartTimer();
    }
}

// Collects the checkpoint tiles in driving order, so roads[n] goes with slots[n];
// OnHintShouldBeShown relies on that pairing.
void RoadGameController::RefreshPath()
{
    roads.clear();
    const LevelContainer* first = FirstLevel();
    if (!Present(first)) return;
    for (const auto& tile : first->PathBuilderRoad->path)
        if (tile && tile->checkpointType != CheckpointType::None) roads.push_back(tile);
}

// Reaches the arrows lying in slots; those still in their stacks are not touched.
void RoadGameController::SetLockedDragAndDropSystems(PathBuilderRoad* road, bool locked)
{
    if (!road) return;
    for (const auto& slot : road->slots) {
        auto* arrow = slot ? slot->itemInSlot.Get() : nullptr;
        if (auto* drag = arrow ? arrow->GetComponent<GameControllerKit::DragAndDropUIAsyncSystem>() : nullptr) drag->locked = locked;
    }
}

void RoadGameController::PressGoButton(engine::Button* sender)
{
    // The button is off while a drive runs, so one drive runs at a time.
    if (_driving) return;
    Drive(sender).Forget();
}

engine::Task<> RoadGameController::Drive(engine::Ref<engine::Button> sender)
{
    const LevelContainer* level = FirstLevel();
    if (!Present(level)) co_return;
    // EndGameHandlerAsync erases the front level during the drive, so the code after it uses these
    // Refs and no longer the level pointer.
    engine::Ref<RoadGameController> self(this);
    engine::Ref<OblasterCompany_coding_3f1286d3::PathBuilderRoad> road = level->PathBuilderRoad;
    _driving = true;
    if (auto* hint = HintController::shared()) hint->StopTimer();
    GameEventManager::TriggerHideButtonRepetition();
    if (sender) sender->SetInteractable(false);
    SetLockedDragAndDropSystems(road.Get(), true);
    AudioClipExtensions::PlaySound(tapGoSound, 1, false);

    engine::Ref<CarRigboneAnimationController> car = road->car;
    size_t k = 0;
    const std::vector<engine::Ref<RoadController>> path = road->path;
    // The car already stands on tile 0, so a path of four tiles takes three moves. k counts the
    // checkpoints passed and picks the slot: the second checkpoint is compared with slots[1].
    for (size_t i = 1; i < path.size() && car && self; ++i) {
        auto* tile = path[i].Get();
        if (!tile) continue;
        if (tile->checkpointType == CheckpointType::None) {
            co_await car->MoveForwardAsync();
            if (!self || !car) break;
            // FinishRight becomes "finishright" and matches, as do the other three finish types.
            // The test sits in the branch without a checkpoint, so a finish tile must not carry
            // one.
            if (Lower(NameOf(tile->direction)).find("finish") != std::string::npos) {
                car->StopCar();
                co_await EndGameHandlerAsync();
                break;
            }
            continue;
        }
        auto* slot = k < road->slots.size() ? road->slots[k].Get() : nullptr;
        auto* arrow = dynamic_cast<NumberDragCondition*>(slot ? slot->itemInSlot.Get() : nullptr);
        // An empty slot, a slot index past the end and a piece of another class all give a null
        // arrow, which counts as wrong.
        if (arrow && arrow->directionCheckpointType == tile->checkpointType) {
            AudioClipExtensions::PlaySound(checkpointSound, 1, false);
            if (auto* sprites = arrow->GetComponent<DirectionItemController>()) sprites->SetDisabledSprite();
            // The turn is not awaited: it runs during the move onto this tile, and the move after
            // that follows the new heading.
            car->RotateCar(ConvertCheckpointTypeToDirection(tile->checkpointType)).Forget();
            co_await car->MoveForwardAsync();
            ++k;
            continue;
        }
        // A wrong or missing arrow: every placed arrow lights again and the car crashes back.
        for (const auto& s : road->slots)
            if (auto* placed = s ? s->itemInSlot.Get() : nullptr)
                if (auto* sprites = placed->GetComponent<DirectionItemController>()) sprites->SetActiveSprite();
        co_await car->MoveForwardAsync();
        if (!self || !car) break;
        co_await car->CrashCarAsync();
        GameEventManager::TriggerShowButtonRepetition();
        break;
    }
    if (!self) co_return;
    if (auto* hint = HintController::shared()) hint->StartTimer();
    if (sender) sender->SetInteractable(true);
    // This unlocks the arrows of the road just driven, even when the next level is already
    // showing. _driving is cleared last, so Go stays blocked through the outro and the next
    // level's intro and task sounds.
    SetLockedDragAndDropSystems(road.Get(), false);
    _driving = false;
}

engine::Task<> RoadGameController::EndGameHandlerAsync()
{
    engine::Ref<RoadGameController> self(this);
    if (const LevelContainer* previous = FirstLevel(); Present(previous)) {
        // The finish sound plays if another entry follows in levels; after the last one just the
        // outro is heard.
        if (levels.size() >= 2) co_await AwaitRoutine(this, AudioClipExtensions::PlaySoundAsync(finishSound, 1, false));
        if (!self) co_return;
        co_await PlayTaskSoundAsync(FirstLevel()->OutroSound, true);
        if (!self) co_return;
    }
    if (levels.empty()) co_return;
    // A copy is taken because the erase destroys the entry, and its road and UI still have to be
    // switched off below.
    const LevelContainer previous = levels.front();
    levels.erase(levels.begin());
    const LevelContainer* next = FirstLevel();
    // An entry without a road or UI ends the game here too, even if more levels come after it.
    if (!Present(next)) {
        EndGameHandler();
        co_return;
    }
    SetActiveLevel(&previous, false);
    SetActiveLevel(next, true);
    // Both clips are read before the first wait, so next is not used after it.
    const engine::AudioClipPtr intro = next->IntroSound, task = next->TaskSound;
    co_await PlayTaskSoundAsync(intro, true);
    if (!self) co_return;
    co_await PlayTaskSoundAsync(task, true);
    if (!self) co_return;
    RefreshPath();
    if (auto* hint = HintController::shared()) hint->StopTimer();
}

HintController::TransformPair RoadGameController::OnHintShouldBeShown()
{
    const LevelContainer* first = FirstLevel();
    if (!first) return {nullptr, nullptr};
    auto* hint = HintController::shared();
    const auto& slots = first->PathBuilderRoad ? first->PathBuilderRoad->slots
                                               : std::vector<engine::Ref<NumberDragCondition>>{};
    // Finds the first slot without an arrow. With slots filled, empty, empty the index is 1, so
    // roads[1] decides which stack the hand takes from.
    currentIndex = 0;
    while (size_t(currentIndex) < slots.size() && slots[size_t(currentIndex)] &&
           slots[size_t(currentIndex)]->itemInSlot)
        ++currentIndex;
    if (size_t(currentIndex) < roads.size() && first->PathBuilderRoad) {
        const auto& stacks = first->PathBuilderRoad->directionItemsControllers;
        engine::Transform* from = nullptr;
        for (const auto& stack : stacks)
            if (stack && roads[size_t(currentIndex)] && stack->checkpointType == roads[size_t(currentIndex)]->checkpointType) {
                from = stack->GetTransform();
                break;
            }
        // If no stack has the wanted type, the first stack stands in for it.
        if (!from && !stacks.empty() && stacks.front()) from = stacks.front()->GetTransform();
        engine::Transform* to = nullptr;
        for (const auto& slot : slots)
            if (slot && !slot->itemInSlot) {
                to = slot->GetTransform();
                break;
            }
        if (!to && !slots.empty() && slots.front()) to = slots.front()->GetTransform();
        if (hint) hint->ShowDragHint(from, to);
        return {from, to};
    }
    // With an arrow for each checkpoint the index reaches roads.size(), and the hand is sent to
    // the Go button, given as both ends.
    if (hint) hint->ShowDragHint(first->buttonGO.Get(), first->buttonGO.Get());
    return {nullptr, nullptr};
}

} // namespace GameContents::OblasterCompany_coding_3f1286d3
