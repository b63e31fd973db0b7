/*
 * Runs a tapping game as a chain of events from item to room to controller. A tap stops the room's
 * hint, and the end of the item's "tap" animation starts a short wait, after which the room either
 * arms the hint again or plays its fanfare and reports itself done. The controller then counts the
 * room, closes the curtain and sets up the next one, or finishes the game.
 */
#include "GameContents/games/tracing/CorvaneCompany_tracing_840c8744/TapRooms.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::CorvaneCompany_tracing_840c8744 {

void TapItem::Start()
{
    auto* graphic = rigVisual.Get();
    if (!graphic || !graphic->GetAnimationState()) return;
    auto* state = graphic->GetAnimationState();
    // The event belongs to the whole animation state and not to one clip, so FinishAnimation gets
    // the entry and filters by name.
    state->OnComplete().Add([this](engine::TrackEntry* entry) { FinishAnimation(entry); });
    state->SetAnimation(0, "idle", true);
}

void TapItem::OnPointerClick(engine::PointerEventData&)
{
    engine::Log::Info("Click");
    if (IsBlocked || complite) return;
    if (!audioClips.empty())
        engine::SoundManager::PlaySound(audioClips[size_t(engine::Random::Range(0, int(audioClips.size())))]);
    // Set before OnTap is raised, so handlers already see the item as done and later clicks return
    // above.
    complite = true;
    OnTap.Raise(this);
    if (auto* graphic = rigVisual.Get())
        if (auto* state = graphic->GetAnimationState()) state->SetAnimation(0, "tap", false);
}

void TapItem::FinishAnimation(engine::TrackEntry* entry)
{
    const std::string name = entry && entry->Animation() ? entry->Animation()->Name() : "";
    engine::Log::Info("END: " + name);
    // The "empty" animation set below reports here too when it completes; this test keeps it from
    // raising OnEndAnimation again.
    if (name != "tap") return;
    OnEndAnimation.Raise(this);
    if (auto* graphic = rigVisual.Get())
        if (auto* state = graphic->GetAnimationState()) state->SetAnimation(0, "empty", false);
}

void Room::Start()
{
    for (size_t i = 0; i < tapItems.size(); ++i) {
        auto* item = tapItems[i].Get();
        if (!item) continue;
        // An id is the item's place in the list, and null entries still use up a number: in {A,
        // null, B}, B gets 2.
        item->SetID(int(i));
        item->OnTap.Add(this, &Room::OnTapItem);
        item->OnEndAnimation.Add(this, &Room::OnEndItemAnimation);
    }
}

void Room::ChecHint()
{
    auto* hint = hintController.Get();
    if (!hint) return;
    for (auto& ref : tapItems) {
        auto* item = ref.Get();
        if (!item || item->Complite()) continue;
        const auto at = item->GetTransform()->Position();
        // The callback searches again instead of keeping this point, so items tapped since then
        // are passed over.
        hint->StartHint(at, at, [this] { ChecHint(); });
    }
}

void Room::OnTapItem(TapItem* tapItem)
{
    if (auto* hint = hintController.Get()) hint->StopHint();
    if (tapItem) tapItem->OnTap.Remove(this, &Room::OnTapItem);
    // A tap within the 0.1 s wait cancels the pending check. The new item already counts as done,
    // so the check could otherwise start the fanfare while that item's "tap" animation still
    // plays.
    if (waitCroutine.IsRunning()) StopRoutine(waitCroutine);
}

void Room::OnEndItemAnimation(TapItem* tapItem)
{
    if (tapItem) tapItem->OnEndAnimation.Remove(this, &Room::OnEndItemAnimation);
    // IsBlocked can be loaded through Fields; the first finished animation opens every item of the
    // room.
    for (auto& ref : tapItems)
        if (auto* item = ref.Get()) item->IsBlocked = false;
    // This also stops a run that is already waiting on the fanfare, so two runs don't both report
    // the room.
    if (waitCroutine.IsRunning()) StopRoutine(waitCroutine);
    waitCroutine = StartRoutine(WaitCotask());
}

engine::Routine Room::WaitCotask()
{
    co_await engine::WaitForSeconds{0.1f};
    const bool all = std::all_of(tapItems.begin(), tapItems.end(), [](const engine::Ref<TapItem>& item) {
        // A null entry counts as done, so an empty slot can't hold the room up.
        return !item || item->Complite();
    });
    if (!all) {
        ChecHint();
        co_return;
    }
    if (fanfars) engine::SoundManager::PlaySound(fanfars);
    co_await engine::WaitForSeconds{engine::ClipSeconds(fanfars)};
    OnStageComplite.Raise(this);
}

int GameController::RoomsToPlay() const { return std::min(kRooms, int(rooms.size())); }

void GameController::Start()
{
    _repeat.Subscribe();
    if (bacMysik) engine::SoundManager::PlayMusic(bacMysik, 1.0f, true, false);
    // Fewer than three rooms would send the game past the list: it ends after the last one.
    if (int(rooms.size()) < kRooms)
        engine::Log::Warning("[GameController] the scene holds " + std::to_string(rooms.size()) +
                             " rooms; the game ends after the last of them");
    for (auto& room : rooms)
        if (room) room->OnStageComplite.Add(this, &GameController::CheckStage);
    SetUpStage();
}

void GameController::OnDestroy()
{
    _repeat.Unsubscribe();
    for (auto& room : rooms)
        if (room) room->OnStageComplite.Remove(this, &GameController::CheckStage);
}

void GameController::SetUpStage()
{
    // The index is a loaded field, so its range is checked; an empty room list also returns here.
    if (currentRoom < 0 || currentRoom >= int(rooms.size())) return;
    for (int i = 0; i < int(rooms.size()); ++i) {
        auto* room = rooms[size_t(i)].Get();
        if (!room) continue;
        const bool on = i == currentRoom;
        if (room->GetSceneObject()->ActiveSelf() != on) room->GetSceneObject()->SetActive(on);
    }
    auto* curtain = canvasTransition.Get();
    if (!curtain) {
        PlayTask();
        if (auto* room = rooms[size_t(currentRoom)].Get()) room->ChecHint();
        return;
    }
    // The first room opens from a closed curtain this way too; for later rooms CheckStage has
    // already faded it to 1.
    curtain->SetAlpha(1);
    engine::DOFade(canvasTransition, 0.0f, kCurtain).OnComplete([this] {
        PlayTask();
        if (currentRoom < int(rooms.size()))
            if (auto* room = rooms[size_t(currentRoom)].Get()) room->ChecHint();
    });
}

void GameController::PlayTask()
{
    // Repeat presses go unheard until Task subscribes again after the voice. The earlier run is
    // stopped as well, or its tail would subscribe in the middle of the new one.
    _repeat.Unsubscribe();
    if (cotask.IsRunning()) StopRoutine(cotask);
    cotask = StartRoutine(Task());
}

engine::Routine GameController::Task()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    engine::SoundManager::StopAllSounds();
    if (voiceOver) engine::SoundManager::PlaySound(voiceOver);
    co_await engine::WaitForSeconds{engine::ClipSeconds(voiceOver)};
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
    _repeat.Subscribe();
}

void GameController::CheckStage(Room* room)
{
    if (room) room->OnStageComplite.Remove(this, &GameController::CheckStage);
    ++currentRoom;
    engine::Log::Info(std::to_string(currentRoom));
    // With five rooms in the list RoomsToPlay gives 3, so the third report raises the index from 2
    // to 3 and finishes the game.
    if (currentRoom >= RoomsToPlay()) {
        GameEventManager::TriggerFinish();
        return;
    }
    engine::DOFade(canvasTransition, 1.0f, kCurtain).OnComplete([this] { SetUpStage(); });
}

} // namespace GameContents::CorvaneCompany_tracing_840c8744
