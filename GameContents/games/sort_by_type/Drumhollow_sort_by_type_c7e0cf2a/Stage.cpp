/*
 * Plays one stage at a time. StartGame stores the data and launches Run, which starts the opening
 * in its own routine and waits for the end. Slots report each card to Placed, which either moves
 * the hint on or calls End; Run then speaks the outro, hides the transport and empties the pool.
 * The same object serves stage after stage, so the opening sets items anew. Engine objects are
 * held through Ref and checked before use, since they can go during a wait.
 */
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_c7e0cf2a/Stage.h"

#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/catch_base/RandomCollectionExtension.h"
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"
#include "GameContents/kits/sort_by_type_kit/Words.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <string>

namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a {

using CatchBase::RandomCollectionExtension;
using SortByTypeKit::ItemDragView;
using SortByTypeKit::SlotView;
using SortByTypeKit::WhileThere;

namespace {
std::string AnimatingWord(int n) { return "s-animating-word-" + std::to_string(n); }
} // namespace

engine::Task<> Stage::StartGame(std::shared_ptr<Settings> settings, const StageData& data)
{
    // The data is copied because the routine reads it long after this call has returned.
    _item = data;
    _settings = std::move(settings);
    return OpenAndRun([this](engine::TaskCompletionSource<> done) { return Run(done); });
}

engine::Routine Stage::Run(engine::TaskCompletionSource<> done)
{
    // Not awaited: the last card may be placed while the task is still being spoken, and the wait
    // below must already be running then.
    StartRoutine(StartStageAsync());
    co_await AwaitingEnd();
    co_await SortByTypeKit::SceneVoice::Speak(Context(), _item.outro, true);
    if (_settings->disappear) engine::SoundManager::PlayUISound(_settings->disappear);
    if (auto* rig = transport.Get()) co_await Awaiting(rig->WaitAnimation("transport-hide", false));
    // The cards go back before the result is set, because the result lets the caller start the
    // next stage on the same pool.
    if (auto* pool = itemPool.Get()) pool->SetPool().DeSpawnAll();
    done.TrySetResult();
}

// Looks up the cards in the order of the stage's words. The pointers lead into _settings->items,
// so they hold only while that vector is unchanged. A missing card leaves no gap: bus, car, bike
// without a car card gives bus and bike.
std::vector<const ItemData*> Stage::WordRecords() const
{
    std::vector<const ItemData*> out;
    for (const std::string& word : _item.words) {
        const ItemData* record = _settings->Find(word);
        if (!record) engine::Log::Warning("[Stage] no card of the word " + word + ": it is left out");
        else out.push_back(record);
    }
    return out;
}

void Stage::SetAnimatingWords(bool clear)
{
    auto* rig = transport.Get();
    if (!rig) return;
    const auto records = WordRecords();
    // Slot names count from 1 and records from 0. Clearing empties all kWords slots, while setting
    // fills only as many as there are records: with two records slot 3 is left as it was.
    for (int n = 1; n <= kWords; ++n) {
        if (clear) rig->SetAttachment(AnimatingWord(n), "");
        else if (std::size_t(n) <= records.size()) rig->SetAttachment(AnimatingWord(n), records[std::size_t(n) - 1]->type);
    }
}

engine::Routine Stage::StartStageAsync()
{
    if (auto* button = mainWordVoice.Get(); button && !_listeningVoice) {
        // One listener for the scene: the voice is spoken once per click either way.
        _listeningVoice = true;
        engine::Ref<Stage> self = this;
        button->OnClick().AddListener([self] {
            if (auto* s = self.Get()) s->PlayVoice();
        });
    }
    // Empty entries drop the last stage's cards and let SpawnFromPool store by place index.
    items.assign(kCards, {});
    auto* rig = transport.Get();
    if (rig) rig->SetAttachment("s-main-word", _item.type);
    SetAnimatingWords(false);
    if (_settings->appear) engine::SoundManager::PlayUISound(_settings->appear);
    // The task is taken before the intro and awaited after it, so the stage goes on when both the
    // animation and the voice are over.
    engine::Task<> shown = rig ? rig->WaitAnimation("transport-show", false) : engine::CompletedTask();
    co_await SortByTypeKit::SceneVoice::Speak(Context(), _item.intro, false);
    co_await Awaiting(shown);
    if ((rig = transport.Get())) co_await Awaiting(rig->WaitAnimation("cards-hide", false));
    SetAnimatingWords(true);
    const std::size_t words = std::min(_item.words.size(), slotView.size());
    if (words < _item.words.size()) engine::Log::Warning("[Stage] fewer slots than words: the rest is left out");
    for (std::size_t i = 0; i < words; ++i)
        if (auto* slot = slotView[i].Get()) CreateSlot(*slot);
    if ((rig = transport.Get())) rig->StartAnimation("transport-idle", true);
    if (_settings->idle) engine::SoundManager::PlayUISound(_settings->idle);
    Create();
    co_await SortByTypeKit::SceneVoice::Speak(Context(), _item.task, true);
    // The stage may have been completed meanwhile.
    if (Ended()) co_return;
    ListenRepetition();
    StartHint();
}

// Opens the slot under the id "s", which word cards get too; TargetHint pairs them by it.
void Stage::CreateSlot(SlotView& slot)
{
    slot.GetSceneObject()->SetActive(true);
    slot.ConstructWord("s", _settings->successAudio, _settings->errorAudio);
    engine::Ref<Stage> self = this;
    slot.eventSlot.Add([self](engine::SceneObject* card) {
        if (auto* s = self.Get()) s->Placed(card);
    });
}

// Waits half a second, raises the cards one after another and then makes them all draggable
// together: four cards take 0.5 + 4 * 0.5 = 2.5 seconds. The cards are spawned during this call;
// only their movement waits.
void Stage::Create()
{
    auto sequence = engine::Sequence::Create();
    sequence.AppendInterval(0.5f);
    sequence.Append(SpawnFromPool());
    engine::Ref<Stage> self = this;
    sequence.AppendCallback([self] {
        auto* s = self.Get();
        if (!s || s->Ended()) return;
        for (auto& ref : s->items)
            if (auto* card = ref.Get()) card->SetInteractable(true);
    });
}

engine::Sequence Stage::SpawnFromPool()
{
    auto sequence = engine::Sequence::Create();
    std::vector<const ItemData*> records = WordRecords();
    if (_settings->wrongWords.empty()) {
        engine::Log::Warning("[Stage] no odd words: the stage has no odd card");
    } else {
        // The odd word may be one of the stage's own words. Its card then gets the id "s" as well,
        // and the stage ends by its full slots with one word card left over.
        const std::string odd = RandomCollectionExtension::GetRandom(_settings->wrongWords);
        if (const ItemData* record = _settings->Find(odd)) records.push_back(record);
        else engine::Log::Warning("[Stage] no card of the odd word " + odd + ": the stage has no odd card");
    }
    const auto shuffled = RandomCollectionExtension::GetUniqueRandoms(records).Enumerate();
    for (std::size_t index = 0; index < shuffled.size(); ++index) {
        if (index >= positionsItems.size() || !positionsItems[index] || index >= items.size()) {
            engine::Log::Warning("[Stage] no card place " + std::to_string(index) + ": the card is left out");
            continue;
        }
        const ItemData& record = *shuffled[index];
        const bool word = std::find(_item.words.begin(), _item.words.end(), record.type) != _item.words.end();
        ItemDragView* card = CreatItem(word ? "s" : "i", record, positionsItems[index].Get(), false);
        if (!card) continue;
        items[index] = card;
        auto* t = card->GetTransform();
        t->SetLocalPosition({t->LocalPosition().x, -500, 0});
        engine::Ref<ItemDragView> ref = card;
        auto clip = _settings->audioAppear;
        sequence.Append(engine::DOLocalMove(t, {t->LocalPosition().x, 0, 0}, 0.5f).OnComplete([ref, clip] {
            // Taken only after the rise, so the card's start is its place and not the point 500
            // below it.
            if (auto* c = ref.Get()) c->SetNewStartPosition(c->GetTransform()->Position());
            if (clip) engine::SoundManager::PlayUISound(clip);
        }));
    }
    return sequence;
}

ItemDragView* Stage::CreatItem(const std::string& id, const ItemData& itemData, engine::Transform* transform, bool enable)
{
    auto* pool = itemPool.Get();
    if (!pool) return nullptr;
    auto* card = pool->SetPool().Spawn<ItemDragView>(transform, false, true);
    if (!card) {
        engine::Log::Warning("[Stage] the card template has no drag card");
        return nullptr;
    }
    card->Init(id, itemData.item, itemData.word, WhileThere(this, &Stage::StopHint), WhileThere(this, &Stage::StartHint));
    card->SetInteractable(enable);
    return card;
}

void Stage::Placed(engine::SceneObject* card)
{
    // The placed card is dropped first, otherwise it would still count as a word card below.
    for (auto& ref : items)
        if (ref.Get() && ref->GetSceneObject() == card) ref = nullptr;
    // The stage is over once no free slot is left or no word card is left for one (so a stage
    // without its odd card, or short of a word's card, still ends).
    const auto words = std::count_if(items.begin(), items.end(), [](auto& ref) { return ref.Get() && ref->TextId() == "s"; });
    const auto free = std::count_if(slotView.begin(), slotView.end(), [](auto& ref) {
        return ref.Get() && ref->GetSceneObject()->ActiveInHierarchy() && ref->IsEmpty();
    });
    if (words == 0 || free == 0) {
        End();
        return;
    }
    TargetHint();
}

// Picks the first open, empty slot and then the first card in place order with the same id; odd
// cards have "i" and do not match. Without such a pair the hint is left as it is.
void Stage::TargetHint()
{
    SlotView* target = nullptr;
    for (auto& ref : slotView)
        if (auto* slot = ref.Get(); slot && slot->GetSceneObject()->ActiveInHierarchy() && slot->IsEmpty()) {
            target = slot;
            break;
        }
    auto* h = hint.Get();
    if (!target || !h) return;
    engine::Log::Info("[Stage] hint slot " + target->GetSceneObject()->Name());
    ItemDragView* card = nullptr;
    for (auto& ref : items)
        if (auto* c = ref.Get(); c && c->TextId() == target->TextId()) {
            card = c;
            break;
        }
    if (!card) return;
    h->SetTarget(card->GetTransform(), target->GetTransform(), [] {});
    h->EnableHint();
}

void Stage::StartHint()
{
    ++_hintGeneration;
    if (Ended()) return;
    TargetHint();
}

// Takes the hand away, then enables the hint again so that the wait for the next one runs on even
// while a card is held.
void Stage::StopHint()
{
    if (auto* h = hint.Get()) {
        h->StopHint();
        h->EnableHint();
    }
    ++_hintGeneration;
}

// A second call returns at once. Placed cards have already left items, so with four cards and
// three placed the loop finds the one left over and slides it down.
void Stage::End()
{
    if (Ended()) return;
    if (auto* h = hint.Get()) h->DisableHint();
    for (auto& ref : items)
        if (auto* card = ref.Get()) {
            card->SetInteractable(false);
            auto* t = card->GetTransform();
            engine::Ref<ItemDragView> piece = card;
            engine::DOLocalMove(t, {t->LocalPosition().x, -1080, 0}, 0.5f).OnComplete([piece] {
                if (auto* p = piece.Get()) p->Disable();
            });
            break;
        }
    CloseStage();
}

void Stage::Repetition() { StartRoutine(RepeatTask(_item.task, SortByTypeKit::SceneVoice::Id(Context()))); }

// A click while the word is still playing is ignored, so two quick clicks speak it once. _item is
// read at the click, so the single listener follows the current stage.
void Stage::PlayVoice()
{
    if (SortByTypeKit::InterfaceSoundPlaying(mainWordId) || !_item.word) return;
    mainWordId = engine::SoundManager::PlayUISound(_item.word);
}

void Stage::OnDestroy()
{
    if (auto* h = hint.Get()) h->DisableHint();
    StageContract::OnDestroy();
}

} // namespace GameContents::Drumhollow_sort_by_type_c7e0cf2a
