/*
 * Plays one round: a slot and the cards drop in, the player seats the matching card, and
 * everything is cleared for the next round. StartGame stores the round's data and launches Run,
 * which starts StartStageAsync beside itself and waits for the end. A right drop reaches RightDrop
 * through the slot's event and closes the stage. Run then speaks the outro, clears the scene,
 * returns the cards to the pool and completes the task that the caller awaits.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_8ee3e3da/SecondStage.h"

#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::Drumhollow_sort_by_type_8ee3e3da {

using SortByTypeKit::ItemDragView;
using SortByTypeKit::SlotView;

engine::Task<> SecondStage::StartGame(std::shared_ptr<Settings> settings, const ItemData& item)
{
    // Stored before Run is launched, since Run and the routines it starts read the round's data
    // from these fields.
    _item = item;
    _settings = std::move(settings);
    return OpenAndRun([this](engine::TaskCompletionSource<> done) { return Run(done); });
}

engine::Routine SecondStage::Run(engine::TaskCompletionSource<> done)
{
    // Started but not awaited, because the player may seat the right card while the intro or task
    // is still being spoken.
    StartRoutine(StartStageAsync());
    co_await AwaitingEnd();
    co_await SortByTypeKit::SceneVoice::Speak(Context(), _item.outro, true);
    auto sequence = engine::Sequence::Create();
    for (auto& ref : _items)
        if (auto* card = ref.Get()) {
            card->Disable();
            auto* t = card->GetTransform();
            // The tweens are appended, so they run one after another: three remaining cards and
            // the slot take 4 x 0.5 = 2 s. The total grows with the number of cards, whereas the
            // wait below is fixed.
            sequence.Append(engine::DOLocalMove(t, {t->LocalPosition().x, -1080, 0}, 0.5f).SetEase(engine::Ease::OutBack));
        }
    // Shared with the callback, which may run after this routine has moved on or ended.
    auto cleared = std::make_shared<bool>(false);
    if (auto* slot = slotView.Get()) {
        auto* t = slot->GetTransform();
        const engine::Vector3 home = t->LocalPosition();
        sequence.Append(engine::DOLocalMove(t, {home.x, 1080, 0}, 0.5f).SetEase(engine::Ease::OutBack));
        engine::Ref<SlotView> ref = slot;
        sequence.AppendCallback([ref, home, cleared] {
            *cleared = true;
            if (auto* s = ref.Get()) {
                // Hidden first, so the jump back to its place is not seen.
                s->GetSceneObject()->SetActive(false);
                s->GetTransform()->SetLocalPosition(home);
            }
        });
    } else {
        *cleared = true;
    }
    co_await engine::WaitForSeconds{kClearing};
    // More cards than the wait allows for: the next round waits for the clearing, so that it
    // does not hide the next round's slot.
    if (!*cleared) engine::Log::Warning("[SecondStage] the clearing outlasts its wait: the next round waits for it");
    // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
    engine::WaitUntil awaited{[cleared] { return *cleared; }};
    co_await awaited;
    // The cards go back before the task completes, because the caller may start the next round at
    // once and that round spawns from the same pool.
    if (auto* pool = itemPool.Get()) pool->SetPool().DeSpawnAll();
    done.TrySetResult();
}

engine::Routine SecondStage::StartStageAsync()
{
    // One empty reference per settings item, which also drops those of the last round. The index
    // is shared by `_items`, the settings' items and the anchors.
    _items.assign(_settings ? _settings->items.size() : 0, {});
    Create();
    co_await SortByTypeKit::SceneVoice::Speak(Context(), _item.intro, true);
    co_await SortByTypeKit::SceneVoice::Speak(Context(), _item.task, true);
    // A right card seated during the clips has ended the round already.
    if (Ended()) co_return;
    ListenRepetition();
    auto* slot = slotView.Get();
    ItemDragView* right = nullptr;
    // Takes the first card whose text id equals the slot's. Anchors without a card leave empty
    // references, which are skipped.
    for (auto& ref : _items)
        if (auto* card = ref.Get(); card && slot && card->TextId() == slot->TextId()) {
            right = card;
            break;
        }
    if (auto* h = hint.Get()) {
        if (right && slot) h->SetTarget(right->GetTransform(), slot->GetTransform(), [] {});
        h->EnableHint();
    }
}

void SecondStage::Create()
{
    // The sequence is not awaited and plays while the intro is spoken. After a pause of 0.5 s the
    // slot takes 0.5 s and each card another 0.5 s, so the third card lands at 2.5 s.
    auto sequence = engine::Sequence::Create();
    sequence.AppendInterval(0.5f);
    if (auto* h = hint.Get()) h->DisableHint();
    if (auto* slot = slotView.Get()) sequence.Append(CreateSlot(*slot));
    else engine::Log::Warning("[SecondStage] no slot");
    sequence.Append(SpawnFromPool());
    if (auto* h = hint.Get()) h->EnableHint();
}

engine::Tween SecondStage::CreateSlot(SlotView& slot)
{
    slot.GetSceneObject()->SetActive(true);
    slot.Construct(_item.type, _item.associated, _settings->cardShelf, _item.wordAssociated, _settings->successAudio,
                   _settings->errorAudio);
    // The slot's event may fire after this stage is gone, so the callback holds a reference it can
    // test, not `this`.
    engine::Ref<SecondStage> self = this;
    slot.eventSlot.Add([self](engine::SceneObject* card) {
        if (auto* s = self.Get()) s->RightDrop(card);
    });
    if (auto* pool = itemPool.Get()) pool->Shuffle();
    auto* t = slot.GetTransform();
    // Placed above at 1080 before the tween is made, keeping its x; it then drops to 254.
    t->SetLocalPosition({t->LocalPosition().x, 1080, 0});
    return engine::DOLocalMoveY(t, 254, 0.5f);
}

engine::Sequence SecondStage::SpawnFromPool()
{
    auto sequence = engine::Sequence::Create();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // With four items and three anchors, card 3 is skipped and its reference stays empty,
        // while the others keep their index.
        if (i >= positionsItems.size() || !positionsItems[i]) {
            engine::Log::Warning("[SecondStage] no anchor for card " + std::to_string(i) + ": it is left out");
            continue;
        }
        ItemDragView* card = CreatItem(_settings->items[i], positionsItems[i].Get());
        if (!card) continue;
        _items[i] = card;
        auto* t = card->GetTransform();
        t->SetLocalPosition({t->LocalPosition().x, -500, 0});
        engine::Ref<ItemDragView> ref = card;
        auto clip = _settings->audioAppear;
        sequence.Append(engine::DOLocalMoveY(t, 0, 0.5f).OnComplete([ref, clip] {
            // Cards are live as each lands.
            if (auto* c = ref.Get()) {
                c->SetInteractable(true);
                // Taken only after landing. Read earlier, the start position would be a point on
                // the way in.
                c->SetNewStartPosition(c->GetTransform()->Position());
            }
            if (clip) engine::SoundManager::PlayUISound(clip);
        }));
    }
    return sequence;
}

ItemDragView* SecondStage::CreatItem(const ItemData& itemData, engine::Transform* transform)
{
    // Null means no pool or a template without the drag component; SpawnFromPool then leaves that
    // card out.
    auto* pool = itemPool.Get();
    if (!pool) return nullptr;
    auto* card = pool->SetPool().Spawn<ItemDragView>(transform, false, true);
    if (!card) {
        engine::Log::Warning("[SecondStage] the card template has no drag card");
        return nullptr;
    }
    card->Init(itemData.type, itemData.item, itemData.word, hint.Get());
    return card;
}

void SecondStage::RightDrop(engine::SceneObject* card)
{
    if (auto* h = hint.Get()) h->DisableHint();
    // The seated card leaves the list, so Run neither disables it nor sends it down with the
    // remaining cards.
    for (auto& ref : _items)
        if (ref.Get() && ref->GetSceneObject() == card) ref = nullptr;
    End();
}

void SecondStage::End() { CloseStage(); }

void SecondStage::Repetition() { StartRoutine(RepeatTask(_item.task, SortByTypeKit::SceneVoice::Id(Context()))); }

} // namespace GameContents::Drumhollow_sort_by_type_8ee3e3da
