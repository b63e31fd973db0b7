#pragma once
// Where a round's counted things rest in the left box: each whole and apart from the others, so
// that a child sees every one and can count them, and all of them clear of the round's label.
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

#include <vector>

namespace GameContents::ZentrimCompany_comparison_fb2d63c4 {

struct CountedSpots {
    std::vector<engine::Vector2> centres; // one a thing: the bottom row first, each row left to right
    float scale = 1;                      // the things' size as a share of their own
};

// `count` things of `size` in rows inside `area`, from its bottom up (the bottom row resting on its
// floor), each row centred, a tenth of a thing between neighbours. The rows are chosen so that the things keep as much of their size
// as they can: they shrink only where `count` of them do not fit whole. An area without width (or
// height) sets no bound that way.
CountedSpots LayCounted(int count, engine::Rect area, engine::Vector2 size);

} // namespace GameContents::ZentrimCompany_comparison_fb2d63c4
