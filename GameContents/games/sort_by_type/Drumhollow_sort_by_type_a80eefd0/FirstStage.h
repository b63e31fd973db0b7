#pragma once
#include "GameContents/games/sort_by_type/Drumhollow_sort_by_type_a80eefd0/Trash.h"
#include "GameContents/kits/sort_by_type_kit/ItemView.h"
#include "GameContents/kits/sort_by_type_kit/StageContract.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"

#include <vector>

namespace GameContents::Drumhollow_sort_by_type_a80eefd0 {

// A piece of the tap stage: a tap straightens it and lets it fall off the bottom of the screen.
class ItemTapView : public SortByTypeKit::ItemView, public engine::IPointerClickHandler {
public:
    engine::AudioClipPtr onTapClick;
    engine::Ref<engine::CanvasGroup> group;
    bool Interact = false;
    // Raised once the piece has left the screen.
    engine::Event<> OnCollect;

    template <class V>
    void Fields(V& v)
    {
        ItemView::Fields(v);
        v("onTapClick", onTapClick)("group", group);
    }

    void Construct(std::shared_ptr<engine::Sprite> sprite) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

// The tap stage: the pieces of the chosen kinds lie on a 5 x 4 grid; the child taps them away.
class FirstStage : public SortByTypeKit::StageContract {
public:
    // The grid has twenty cells; ten of them take pieces.
    static constexpr int kCells = 20;
    static constexpr int kPlaces = 10;

    engine::Ref<CatchBase::Pool> pool;
    engine::AudioClipPtr startClip, taskClip, stopClip;
    engine::Ref<CatchBase::HintController> hint;

    template <class V>
    void Fields(V& v)
    {
        v("pool", pool)("startClip", startClip)("taskClip", taskClip)("stopClip", stopClip)("hint", hint);
    }

    // Completes when the last piece is collected and the closing clip has been spoken.
    engine::Task<> StartGame(const ChosenSet& settings);
    void End() override;

    // The cell of number `n` (1 to 20): column (n div 4) mod 5, row n mod 4.
    static int Column(int n) { return (n / 4) % 5; }
    static int Row(int n) { return n % 4; }
    // The cell numbers of the pieces in order: 1 to 20 by random keys, the first ten.
    static std::vector<int> CellOrder(std::uint32_t seed);
    // Cell size and grid origin for a stage rectangle of `w` x `h`.
    struct Grid {
        float u, v, x0, y0;
    };
    static Grid GridFor(float w, float h);

    int Remaining() const { return _count; }

protected:
    void Repetition() override;

private:
    engine::Routine Run(ChosenSet settings, engine::TaskCompletionSource<> done);
    engine::Routine StartStageAsync(ChosenSet settings);
    // The hand on a piece still to collect; false when none is left.
    bool PointHand();
    engine::Routine RepeatTask();
    void Collect();

    engine::RoutineHandle _task;
    int _count = 0;
    bool _action = false;
    std::vector<engine::Ref<ItemTapView>> _pieces;
};

} // namespace GameContents::Drumhollow_sort_by_type_a80eefd0
