#pragma once
#include <vector>

namespace GameContents::DragPlaceKit {

// A number on one slot and one card, and the scale of its digit row.
struct NumberSet {
    int number = 0;
    float downscale = 1.0f;
    template <class V>
    void Fields(V& v)
    {
        v("number", number)("downscale", downscale);
    }
};

// A number game's round: entry i belongs to slot i.
struct Round {
    std::vector<NumberSet> roundSet;
    template <class V>
    void Fields(V& v)
    {
        v("roundSet", roundSet);
    }
};

} // namespace GameContents::DragPlaceKit
