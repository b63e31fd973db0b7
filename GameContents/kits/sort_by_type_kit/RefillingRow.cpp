/*
 * Keeps the waiting items in a three-entry row, closes it toward the front when one is taken, and
 * moves each item into the place its entry has in the current layout. On a refill Take comes
 * first, its count names the entry the next item enters, and LayOut comes last, because it picks
 * the layout from the count with the new item in. The first fill goes another way: items are
 * entered at growing depths and Rise brings them up in turn.
 */
#include "GameContents/kits/sort_by_type_kit/RefillingRow.h"

#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <string>

namespace GameContents::SortByTypeKit {

int RefillingRow::Count() const
{
    return int(std::count_if(items.begin(), items.end(), [](const engine::Ref<ItemDragView>& ref) { return bool(ref.Get()); }));
}

int RefillingRow::Take(const ItemDragView* item)
{
    for (auto& ref : items)
        if (ref.Get() == item) ref = nullptr;
    const int left = Count();
    if (left != 1) {
        // Two passes: each gap takes the item behind it.
        for (int k = 0; k + 1 < kPlaces; ++k)
            if (!items[std::size_t(k)] && items[std::size_t(k + 1)]) {
                items[std::size_t(k)] = items[std::size_t(k + 1)];
                items[std::size_t(k + 1)] = nullptr;
            }
    } else if (!items[0]) {
        // A lone item may stand two entries back: in (empty, empty, X) the shifting above would
        // bring X only to entry 1, so here it goes straight to the front.
        for (int k = 1; k < kPlaces; ++k)
            if (items[std::size_t(k)]) {
                items[0] = items[std::size_t(k)];
                items[std::size_t(k)] = nullptr;
                break;
            }
    }
    return left;
}

void RefillingRow::Enter(int i, ItemDragView* item, bool firstFill)
{
    if (!item || i < 0 || i >= kPlaces) return;
    items[std::size_t(i)] = item;
    // In the first fill, entries 0, 1 and 2 start at y -1080, -2160 and -3240.
    item->GetTransform()->SetLocalPosition({0, firstFill ? -1080.0f * float(i + 1) : -1080.0f, 0});
}

void RefillingRow::SoundAppear(const engine::AudioClipPtr& appear)
{
    if (appear) engine::SoundManager::PlayUISound(appear);
}

engine::Routine RefillingRow::Rise(engine::AudioClipPtr appear)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* item = items[i].Get();
        // An empty entry costs neither a sound nor the half-second wait.
        if (!item) continue;
        if (auto* parent = item->GetTransform()->Parent()) item->SetNewStartPosition(parent->Position());
        if (appear) engine::SoundManager::PlayUISound(appear);
        item->MoveToZero({});
        co_await engine::WaitForSeconds{0.5f};
    }
}

engine::Transform* RefillingRow::PlaceOr(const Places& places, int i, engine::Transform* fallback)
{
    if (i >= 0 && std::size_t(i) < places.size() && places[std::size_t(i)]) return places[std::size_t(i)].Get();
    engine::Log::Warning("[RefillingRow] no place " + std::to_string(i) + " in a layout of " + std::to_string(places.size()) +
                         ": the item stays where it is held");
    return fallback;
}

int RefillingRow::LayOut(const Places& three, const Places& two, const Places& one, engine::Transform* fallback)
{
    const int count = Count();
    // An empty row also falls to `three`, where the loop finds nothing to move.
    const Places& layout = count == 2 ? two : count == 1 ? one : three;
    for (int j = 0; j < kPlaces; ++j) {
        auto* item = items[std::size_t(j)].Get();
        if (!item) continue;
        engine::Transform* place = PlaceOr(layout, j, fallback);
        if (!place) continue;
        item->GetTransform()->SetParent(place, true);
        item->SetNewStartPosition(place->Position());
        item->MoveToZero({});
    }
    return count == 2 ? 2 : count == 1 ? 1 : 3;
}

} // namespace GameContents::SortByTypeKit
