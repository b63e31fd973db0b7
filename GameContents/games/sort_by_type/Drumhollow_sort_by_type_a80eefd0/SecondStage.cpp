/*
 * Runs the drag stage, where pieces are handed out in batches and each is dropped into the
 * container of its kind. StartStageAsync shuffles all pictures into _poolQueue, creates the
 * containers and the first batch, and starts a chain of clips: StepA opens the pieces for
 * dragging, StepB starts the repeat button and the hand. A correct drop goes through RightDrop,
 * which animates it, to Placed, which counts it and either waits, spawns the next batch or ends
 * the stage. _itemsDropCount and _batchSize always refer to the current batch.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/SecondStage.h"

#include "GameContents/kits/catch_base/AnimationTweenController.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "protocol/GameEventManager.h"

namespace GameContents::Drumhollow_sort_by_type_a80eefd0 {

using CatchBase::AnimationTweenController;
using SortByTypeKit::ItemDragView;
using SortByTypeKit::SlotView;
using SortByTypeKit::WhileThere;

engine::Task<> SecondStage::StartGame(const ChosenSet& settings)
{
    engine::Log::Info("!!!!!!!!!!!!!");
    return OpenAndRun([&](engine::TaskCompletionSource<> done) { return Run(settings, done); });
}

engine::Routine SecondStage::Run(ChosenSet settings, engine::TaskCompletionSource<> done)
{
    // This is a plain call, not a coroutine: it starts the routines and returns, so passing the
    // set by reference is enough.
    StartStageAsync(settings);
    co_await AwaitingEnd();
    // The closing clip goes on while the game finishes.
    StartRoutine(PlayClip(stopClip, {}, true));
    done.TrySetResult();
}

void SecondStage::StartStageAsync(const ChosenSet& settings)
{
    std::vector<ItemData> items;
    // The kind's number becomes the piece's Id, and Create gives the same number to the container;
    // PointHand pairs them by it.
    for (const auto& [type, data] : settings)
        for (const auto& sprite : data.Sprite) items.push_back({int(type), sprite});
    auto shuffled = CatchBase::RandomCollectionExtension::GetUniqueRandoms(items).Enumerate();
    _poolQueue = std::deque<ItemData>(shuffled.begin(), shuffled.end());
    _itemsDropCount = 0;
    Create(settings);
    engine::Ref<SecondStage> self = this;
    StartRoutine(PlayClip(startClip, [self] {
        if (auto* s = self.Get()) s->StepA();
    }, false));
}

// Pieces of the first batch are created locked and opened here, once the start clip has been
// spoken. Dragging is therefore possible while the task clip plays.
void SecondStage::StepA()
{
    if (auto* pool = itemPool.Get())
        for (auto& [key, ref] : pool->SetPool().SetActiveObjects())
            if (auto* object = ref.Get())
                if (auto* item = object->GetComponent<ItemDragView>()) item->SetInteractable(true);
    engine::Ref<SecondStage> self = this;
    StartRoutine(PlayClip(taskClip, [self] {
        if (auto* s = self.Get()) s->StepB();
    }, true));
}

void SecondStage::StepB()
{
    // All pieces may have been placed during the task clip, in which case no button or hand should
    // appear any more.
    if (Ended()) return;
    ListenRepetition();
    StartHint();
}

void SecondStage::Create(const ChosenSet& settings)
{
    auto sequence = engine::Sequence::Create();
    sequence.AppendInterval(0.5f);
    auto* pool = slotPool.Get();
    if (!pool) engine::Log::Warning("[SecondStage] no container pool");
    for (std::size_t i = 0; pool && i < settings.size(); ++i) {
        // Kind i belongs to anchor i, so a missing anchor leaves its own place empty without
        // shifting the other containers.
        if (i >= positionsSlots.size() || !positionsSlots[i]) {
            engine::Log::Warning("[SecondStage] no anchor for container " + std::to_string(i) + ": it is left out");
            continue;
        }
        auto* slot = pool->SetPool().Spawn<SlotView>(positionsSlots[i].Get(), false, true);
        if (!slot) continue;
        slot->Construct(settings[i].second.ContainerSprite, int(settings[i].first));
        engine::Ref<SecondStage> self = this;
        engine::Ref<SlotView> container = slot;
        slot->eventSlot.Add([self, container](engine::SceneObject* piece) {
            if (auto* s = self.Get()) s->RightDrop(container, piece);
        });
        auto clip = audioAppear;
        sequence.Append(AnimationTweenController::StartAnimationsHalfScreen(slot->GetTransform()).OnComplete([clip] {
            if (clip) engine::SoundManager::PlayUISound(clip);
        }));
    }
    // The pieces are spawned right here, while the sequence is being built; only their entry
    // animation waits for the containers. StepA relies on this, since it unlocks just the objects
    // that are active when it runs.
    sequence.Append(SpawnFromPool(kBatch, false));
}

// Takes up to `count` pieces from the queue, one per anchor, and returns their entry animations as
// one sequence. With batches of three, seven pieces come as 3, 3 and 1.
engine::Sequence SecondStage::SpawnFromPool(int count, bool enable)
{
    auto sequence = engine::Sequence::Create();
    if (count > int(positionsItems.size())) {
        engine::Log::Warning("[SecondStage] " + std::to_string(positionsItems.size()) + " anchors for a batch of " +
                             std::to_string(count));
        count = int(positionsItems.size());
    }
    _batchSize = 0;
    for (int i = 0; i < count && !_poolQueue.empty(); ++i) {
        ItemData data = _poolQueue.front();
        _poolQueue.pop_front();
        engine::SceneObject* object = CreatItem(data, i, enable);
        if (!object) continue;
        // Only pieces that were really created count, because Placed waits for exactly this many
        // drops before it moves on.
        ++_batchSize;
        auto clip = audioAppear;
        engine::Ref<engine::SceneObject> piece = object;
        sequence.Append(AnimationTweenController::StartDownAnimationsHalfScreen(object->GetTransform()).OnComplete([clip, piece] {
            if (clip) engine::SoundManager::PlayUISound(clip);
            auto* p = piece.Get();
            auto* item = p ? p->GetComponent<ItemDragView>() : nullptr;
            // Once the entry animation is over, the anchor's position is set as the piece's start
            // position.
            if (item && p->GetTransform()->Parent()) item->SetNewStartPosition(p->GetTransform()->Parent()->Position());
        }));
    }
    return sequence;
}

engine::SceneObject* SecondStage::CreatItem(const ItemData& itemData, int i, bool enable)
{
    auto* pool = itemPool.Get();
    auto* anchor = std::size_t(i) < positionsItems.size() ? positionsItems[std::size_t(i)].Get() : nullptr;
    if (!pool || !anchor) return nullptr;
    engine::SceneObject* object = pool->SetPool().Spawn(anchor, false, true);
    if (!object) return nullptr;
    if (auto* image = object->GetComponent<engine::Image>()) {
        image->SetSprite(itemData.Sprites);
        image->SetNativeSize();
    }
    auto* item = object->GetComponent<ItemDragView>();
    if (!item) {
        engine::Log::Warning("[SecondStage] the piece template has no drag piece");
        // An unusable object goes straight back, so it does not stay among the pool's active
        // objects.
        pool->SetPool().DeSpawn(object);
        return nullptr;
    }
    // The piece receives the stage's StopHint and StartHint as callbacks, which lets it halt and
    // restart the hand.
    item->Init(itemData.Id, WhileThere(this, &SecondStage::StopHint), WhileThere(this, &SecondStage::StartHint));
    item->SetInteractable(enable);
    return object;
}

void SecondStage::RightDrop(engine::Ref<SlotView> container, engine::SceneObject* piece)
{
    auto* c = container.Get();
    if (!c || !piece) return;
    auto* p = piece->GetTransform();
    auto* cRect = dynamic_cast<engine::RectTransform*>(c->GetTransform());
    auto* pRect = dynamic_cast<engine::RectTransform*>(p);
    // The piece first rises to a point above the container: half the container's height plus the
    // whole height of the piece. A container 400 high and a piece 100 high give 200 + 100 = 300
    // above the container's centre, if both pivots are central.
    const float d = (cRect ? cRect->GetRect().height / 2 : 0) + (pRect ? pRect->GetRect().height : 0);
    const engine::Vector3 at = c->GetTransform()->Position();
    engine::Ref<engine::Transform> moving = p;
    engine::Ref<engine::Transform> behind = back;
    engine::Ref<SecondStage> self = this;
    engine::Ref<engine::SceneObject> object = piece;
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::DOMove(p, {at.x, at.y + d, at.z}, 0.5f));
    // At the top the piece moves under `back`, keeping its world position, and starts to shrink.
    // The shrinking runs beside the sequence and takes 0.45 s, so it is over just before the 0.5 s
    // drop ends and Placed returns the piece to the pool.
    sequence.AppendCallback([moving, behind] {
        auto* t = moving.Get();
        if (!t) return;
        if (auto* b = behind.Get()) t->SetParent(b, true);
        engine::DOScale(t, 0.0f, 0.45f);
    });
    sequence.Append(engine::DOMove(p, at, 0.5f));
    sequence.AppendCallback([self, object] {
        if (auto* s = self.Get()) s->Placed(object.Get());
    });
}

// Runs when a drop animation has ended, not at the drop itself. The piece is returned to the pool
// before the batch is checked, so a following batch can reuse it.
void SecondStage::Placed(engine::SceneObject* piece)
{
    _action = true;
    if (auto* pool = itemPool.Get(); pool && piece) pool->SetPool().DeSpawn(piece);
    ++_itemsDropCount;
    // The batch is done once every piece handed out in it is in (three, fewer at the very end).
    if (_itemsDropCount < _batchSize) return;
    if (_poolQueue.empty()) {
        End();
        return;
    }
    _itemsDropCount = 0;
    // Later batches are created unlocked, because StepA runs only once, for the first batch.
    SpawnFromPool(kBatch, true);
}

void SecondStage::StartHint()
{
    // StepB and the pieces' callbacks both come here, so a loop that is still running is stopped
    // first; otherwise two would move the hand.
    if (_hintCorutine.IsRunning()) StopRoutine(_hintCorutine);
    _hintCorutine = StartRoutine(IdleHand(_action, [this] { return PointHand(); }));
}

void SecondStage::StopHint()
{
    if (_hintCorutine.IsRunning()) StopRoutine(_hintCorutine);
    if (auto* h = hint.Get()) h->StopHint();
}

// Points from the first active piece found to the container with the same number. False means that
// no piece is active; a piece without a matching container shows no hand but still gives true.
bool SecondStage::PointHand()
{
    ItemDragView* item = nullptr;
    if (auto* pool = itemPool.Get())
        for (auto& [key, ref] : pool->SetPool().SetActiveObjects())
            if (auto* object = ref.Get(); object && (item = object->GetComponent<ItemDragView>())) break;
    if (!item) return false;
    SlotView* target = nullptr;
    if (auto* pool = slotPool.Get())
        for (auto& [key, ref] : pool->SetPool().SetActiveObjects())
            if (auto* object = ref.Get())
                if (auto* slot = object->GetComponent<SlotView>(); slot && slot->ID() == item->Id()) {
                    target = slot;
                    break;
                }
    if (target)
        if (auto* h = hint.Get())
            h->MoveHint(item->GetTransform()->Position(), target->GetTransform()->Position(), [] {});
    return true;
}

engine::Routine SecondStage::PlayClip(engine::AudioClipPtr clip, std::function<void()> onComplete, bool needOffMegafone)
{
    // Without its clip a step never completes: the editor data must give every clip.
    if (!clip) engine::Log::Warning("[SecondStage] a clip is missing: its step does not follow");
    bool spoken = false;
    co_await SpeakForItsLength(clip, needOffMegafone, _id, spoken);
    // The next step follows only if the clip was really spoken, which the awaited call reports
    // through `spoken`.
    if (spoken && onComplete) onComplete();
}

void SecondStage::Repetition()
{
    GameEventManager::TriggerHideButtonRepetition();
    engine::Ref<SecondStage> self = this;
    StartRoutine(PlayClip(taskClip, [self] {
        // The stage can end while the task is being repeated; the button then stays hidden.
        if (auto* s = self.Get(); s && !s->Ended()) GameEventManager::TriggerShowButtonRepetition();
    }, true));
}

void SecondStage::End() { CloseStage(); }

} // namespace GameContents::Drumhollow_sort_by_type_a80eefd0
