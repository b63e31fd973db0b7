/*
 * Scrolls a strip of cells left by moving their common carrier, and keeps it going by giving the
 * front cell the next place at the end. Start lays out the ring that Update then turns, and place
 * numbers only grow, which makes up for the carrier's steady drift.
 */
#include "GameContents/kits/catch_base/Mover.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace GameContents::CatchBase {

namespace {
// Place 3 with a width of 1920 puts the cell at x 5760; the cells need equal widths to join
// without gaps.
void PlaceAt(engine::RectTransform* cell, int place)
{
    auto anchored = cell->AnchoredPosition();
    anchored.x = cell->GetRect().width * float(place);
    cell->SetAnchoredPosition(anchored);
}
} // namespace

void Mover::Start()
{
    _transforms.clear();
    itteration = 0;
    for (std::size_t i = 0; i < bgCell.size(); ++i) {
        auto* cell = bgCell[i].Get();
        if (!cell) continue;
        _transforms.push_back(cell);
        PlaceAt(cell, int(i));
        // Holds the highest place in use. A missing cell is left out of the ring, but its index
        // still counts, so the others keep their places.
        itteration = int(i);
    }
}

void Mover::Update()
{
    const float W = float(engine::Screen::Width());
    float step = speed * engine::Time::DeltaTime();
    // The speed is meant for a width of 1920: a step of 4 becomes 2 on a screen 960 wide, so
    // crossing it takes the same time.
    if (scale) step *= W / 1920.0f;
    auto p = GetTransform()->Position();
    p.x -= step;
    GetTransform()->SetPosition(p);
    if (_transforms.empty()) return;
    auto* last = _transforms.back().Get();
    if (!last) return;
    last->GetWorldCorners(c);
    const float right = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    // Still reaches past the right edge, so no cell is needed yet. At most one cell is moved per
    // frame.
    if (right > W) return;
    auto first = _transforms.front();
    _transforms.pop_front();
    ++itteration;
    if (auto* cell = first.Get()) {
        PlaceAt(cell, itteration);
        _transforms.push_back(first);
    }
}

} // namespace GameContents::CatchBase
