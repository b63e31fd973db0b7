/*
 * Runs the stage from the opening voice to the finish event. StartGame prepares the stage and its
 * music, then the containers and the row are filled while the start voice is spoken. The row can
 * be taken once that voice ends; the repeat button and the hand follow the task voice. End picks a
 * closing voice and leads to Finish. Voices go through PlayClip, whose callback carries control to
 * the next step, and _hintGeneration tells which hint loop is still current.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_50143a50/SecondStage.h"

#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/sort_by_type_kit/ClassWide.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "protocol/GameEventManager.h"


namespace GameContents::Drumhollow_sort_by_type_50143a50 {

using CatchBase::RandomCollectionExtension;
using SortByTypeKit::ItemDragView;
using SortByTypeKit::SlotView;
using SortByTypeKit::WhileThere;

void SecondStage::OnDisable()
{
    RefillStage::OnDisable();
    // A hint loop begun before the disable now holds an old number, so its condition fails.
    ++_hintGeneration;
}

engine::Routine SecondStage::StartGame(std::shared_ptr<Settings> settings, ItemData item1, ItemData item2,
                                       std::function<void()> onComplete)
{
    Block(true);
    _settings = std::move(settings);
    OpenEnd();
    co_await engine::WaitForFixedUpdate{};
    if (_settings->music) engine::SoundManager::PlayMusic(_settings->music, 1.0f, true, false);
    StartStageAsync(item1, item2);
    complete = std::move(onComplete);
}

void SecondStage::StartStageAsync(const ItemData& item1, const ItemData& item2)
{
    QueueShuffled({&item1, &item2}, kPerKind);
    // Not awaited: the filling and the start voice below run side by side.
    StartRoutine(Create(item1, item2));
    GameEventManager::TriggerShowIconMegafone();
    engine::Ref<SecondStage> self = this;
    // The callbacks test a Ref because the stage can be destroyed while a voice plays; Get() then
    // gives null and the chain stops.
    StartRoutine(PlayClip(_settings->startClip, true, [self] {
        auto* s = self.Get();
        if (!s) return;
        for (auto& ref : s->_row.items)
            if (auto* item = ref.Get()) item->SetInteractable(true);
        s->StartRoutine(s->PlayClip(s->_settings->taskClip, true, [self] {
            auto* stage = self.Get();
            if (!stage || stage->Ended()) return;
            stage->ListenRepetition();
            stage->StartHint();
        }));
    }));
}

// Takes the kinds by value: the references in StartStageAsync point into StartGame's frame, which
// may be gone before this coroutine ends.
engine::Routine SecondStage::Create(ItemData item1, ItemData item2)
{
    if (auto* slot = slotView1.Get()) CreateSlot(item1, *slot);
    else engine::Log::Warning("[SecondStage] no first container");
    if (auto* slot = slotView2.Get()) CreateSlot(item2, *slot);
    else engine::Log::Warning("[SecondStage] no second container");
    co_await FillAndRise(_settings->audioAppear);
}

void SecondStage::CreateSlot(const ItemData& item1, SlotView& slot)
{
    // The grid has to be built before the sample can be added to it.
    slot.ConstructGrid(item1.type, item1.bgPanel, _settings->successAudio, _settings->errorAudio);
    // The container's grid begins with a sample of its kind, without its plate.
    if (ItemDragView* sample = CreatItem(item1, GetTransform(), false)) {
        if (!slot.Add(*sample)) engine::Log::Warning("[SecondStage] the container " + item1.type + " has no grid cell for its sample");
        sample->GetTransform()->SetLocalPosition({0, 0, 0});
        if (auto* plate = sample->bgItem.Get()) plate->SetEnabled(false);
    }
    TakeFrom(slot, [this] { return _settings->audioAppear; });
}

ItemDragView* SecondStage::CreatItem(const ItemData& itemData, engine::Transform* transform, bool enable)
{
    auto* item = ItemDragView::SpawnFrom(itemPool.Get(), transform);
    if (!item) return nullptr;
    // The first callback cancels the hint and the second starts a new wait.
    item->InitOnPlate(itemData.type, itemData.item, itemData.itemBg, WhileThere(this, &SecondStage::StopHint),
                      WhileThere(this, &SecondStage::StartHint));
    item->SetInteractable(enable);
    return item;
}

engine::Routine SecondStage::PlayClip(engine::AudioClipPtr clip, bool needOffMegafone, std::function<void()> onComplete)
{
    // A null clip returns without calling onComplete, so a caller that must go on regardless has
    // to check first, as End does.
    if (!clip) co_return;
    GameEventManager::TriggerHideButtonRepetition();
    bool spoken = false;
    co_await SpeakForItsLength(std::move(clip), needOffMegafone, id, spoken, Busy::StopsTheOthers);
    if (needOffMegafone) GameEventManager::TriggerShowButtonRepetition();
    if (onComplete) onComplete();
}

void SecondStage::End()
{
    // Keeps the closing voice and the finish event from being started again once the stage has
    // ended.
    if (Ended()) return;
    engine::Log::Info("The end");
    ++_hintGeneration;
    CloseStage();
    // The fixed closing clip wins; without it a random one of stopComplements is taken, and with
    // neither the game finishes at once.
    engine::AudioClipPtr closing = _settings ? _settings->stopClip : nullptr;
    if (!closing && _settings) closing = RandomCollectionExtension::GetRandom(_settings->stopComplements);
    if (!closing) {
        // Nothing to wait for: the game still ends.
        engine::Log::Warning("[SecondStage] no closing voice: the game finishes without one");
        Finish();
        return;
    }
    engine::Ref<SecondStage> self = this;
    StartRoutine(PlayClip(closing, true, [self] {
        if (auto* s = self.Get()) s->Finish();
    }));
}

void SecondStage::Finish()
{
    GameEventManager::TriggerFinish();
    // May be empty, as it is when Root starts the stage.
    if (complete) complete();
}

void SecondStage::Repetition()
{
    // Listening stops first, so a second press cannot start the task voice over itself; it resumes
    // after the voice unless the stage has ended meanwhile.
    StopListening();
    engine::Ref<SecondStage> self = this;
    StartRoutine(PlayClip(_settings ? _settings->taskClip : nullptr, true, [self] {
        if (auto* s = self.Get(); s && !s->Ended()) s->HearRepetition();
    }));
}

void SecondStage::StartHint()
{
    // Each start takes a new number, which also retires the loop before it. From 4, a start makes
    // 5 and its loop lives while the count is 5; StopHint makes 6 and that loop is over. The count
    // rises before the Ended test, so a late call still cancels an older loop.
    const int generation = ++_hintGeneration;
    if (Ended()) return;
    StartRoutine(IdleHand(
        action, [this] { return PointHand(); }, [this, generation] { return generation == _hintGeneration; }));
}

void SecondStage::StopHint() { ++_hintGeneration; }

bool SecondStage::PointHand()
{
    if (auto* item = _row.Front()) {
        auto* first = slotView1.Get();
        auto* second = slotView2.Get();
        engine::Vector3 to;
        bool aimed = true;
        // The first container is the target only when its text id matches; any other item is shown
        // to the second, a quarter of the screen width to the right of its position, which is 480
        // for a width of 1920.
        if (first && first->TextId() == item->TextId()) to = first->GetTransform()->Position();
        else if (second) to = second->GetTransform()->Position() + engine::Vector3{float(engine::Screen::Width()) * 0.25f, 0, 0};
        else aimed = false;
        if (auto* h = hint.Get(); h && aimed) h->MoveHint(item->GetTransform()->Position(), to, [] {});
    }
    return true;
}

} // namespace GameContents::Drumhollow_sort_by_type_50143a50
