#pragma once
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"

namespace GameContents::Drumhollow_sort_by_type_6f160486 {

// The sort-by-type drop handler: a pick-up says the piece's own sound, unless the sound of the
// previous pick-up still plays.
class SortByType7Handler : public Toolkit::HandlerWithActivator {
public:
    static constexpr int kNoSound = -1111;
    int id = kNoSound; // the piece sound this handler started last

    template <class V>
    void Fields(V& v)
    {
        HandlerWithActivator::Fields(v);
    }

    void OnStartDrag(engine::Transform* caller) override;
};

} // namespace GameContents::Drumhollow_sort_by_type_6f160486
