#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <deque>
#include <utility>
#include <vector>

namespace GameContents::SortByTypeKit {

class ItemDragView;

// The row of up to three items waiting in front of the child, refilled from a queue: it stays
// compact at the front and is laid out in the places for the number of items it holds.
class RefillingRow {
public:
    static constexpr int kPlaces = 3;
    using Places = std::vector<engine::Ref<engine::Transform>>;

    // Entry i stands at place i; an empty entry where no item stands.
    std::vector<engine::Ref<ItemDragView>> items = std::vector<engine::Ref<ItemDragView>>(kPlaces);

    void Reset() { items.assign(kPlaces, {}); }
    int Count() const;
    ItemDragView* Front() const { return items[0].Get(); }
    // Empties the entry of `item` and closes the row's gaps toward the front; answers the count left.
    int Take(const ItemDragView* item);
    // A new item for entry `i`, standing under its place below the screen: 1080 units down, or, in
    // the first fill, 1080 x (i + 1) so that the three come up one after another.
    void Enter(int i, ItemDragView* item, bool firstFill);
    // The next record of `queue` made into an item (by `make`, under the place for entry `i` in
    // `places`) and entered there; null when the queue is empty or nothing was made.
    template <class Data, class Make>
    ItemDragView* EnterNext(std::deque<Data>& queue, int i, const Places& places, engine::Transform* fallback, bool firstFill,
                            Make make)
    {
        if (queue.empty() || i < 0 || i >= kPlaces) return nullptr;
        Data data = std::move(queue.front());
        queue.pop_front();
        ItemDragView* item = make(data, PlaceOr(places, i, fallback));
        Enter(i, item, firstFill);
        return item;
    }
    // After `item` left the row for its slot: false when the row and `queue` are both empty (the
    // stage is over). Otherwise the next record, made by `make` under the freed place, enters
    // there with `appear` sounding, and the row is laid out as LayOut does; `layout` answers the
    // places used.
    template <class Data, class Make>
    bool Refill(const ItemDragView* item, std::deque<Data>& queue, const Places& three, const Places& two,
                const Places& one, engine::Transform* fallback, const engine::AudioClipPtr& appear, Make make, int& layout)
    {
        const int left = Take(item);
        if (left == 0 && queue.empty()) return false;
        if (EnterNext(queue, left, three, fallback, false, make)) SoundAppear(appear);
        layout = LayOut(three, two, one, fallback);
        return true;
    }
    // The first fill's arrival: each item in turn takes its place as its start, sounds `appear` and
    // rises there in 0.5 s, 0.5 s after the one before.
    engine::Routine Rise(engine::AudioClipPtr appear);
    // The place for entry `i` among `places`, or `fallback` (logged) when there is none.
    static engine::Transform* PlaceOr(const Places& places, int i, engine::Transform* fallback);
    // Lays the row out for its count: two items in `two`, one in `one`, else in `three`. Each
    // item goes under its place (keeping where it stands), takes it as its start and moves there
    // in 0.5 s. Answers the number of places of the layout used.
    int LayOut(const Places& three, const Places& two, const Places& one, engine::Transform* fallback);

private:
    static void SoundAppear(const engine::AudioClipPtr& appear);
};

} // namespace GameContents::SortByTypeKit
