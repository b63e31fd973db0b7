/*
 * Finds the row arrangement that lets a number of equal things stay largest inside an area, then
 * returns their centres and scale.
 */
#include "GameContents/games/comparison/ZentrimCompany_comparison_fb2d63c4/CountedLayout.h"

#include <algorithm>

namespace GameContents::ZentrimCompany_comparison_fb2d63c4 {

namespace {
constexpr float kGap = 0.1f; // between neighbours, as a share of a thing
}

CountedSpots LayCounted(int count, engine::Rect area, engine::Vector2 size)
{
    CountedSpots spots;
    if (count <= 0) return spots;
    const engine::Vector2 cell{size.x * (1 + kGap), size.y * (1 + kGap)};
    auto fit = [&](int rows, int columns) {
        float scale = 1;
        if (area.width > 0 && cell.x > 0) scale = std::min(scale, area.width / (float(columns) * cell.x));
        if (area.height > 0 && cell.y > 0) scale = std::min(scale, area.height / (float(rows) * cell.y));
        return scale;
    };
    int columns = count;
    spots.scale = fit(1, count);
    // Rows are tried from one to count, with the width rounded up: 5 things in 2 rows need 3
    // across. The strict comparison keeps the arrangement with fewer rows when two scales are
    // equal.
    for (int rows = 2; rows <= count; ++rows) {
        const int across = (count + rows - 1) / rows;
        if (const float scale = fit(rows, across); scale > spots.scale) {
            spots.scale = scale;
            columns = across;
        }
    }
    const float w = cell.x * spots.scale, h = cell.y * spots.scale;
    const float middle = area.x + area.width / 2;
    // The bottom row rests on the area's floor; the gap goes between the rows and above the top one.
    const float lift = 0.5f * size.y * spots.scale;
    for (int k = 0; k < count; ++k) {
        const int row = k / columns, column = k % columns;
        // The last row may be short and is centred by its own number: with 5 things and 3 columns
        // it holds 2, placed half a cell left and right of the middle.
        const int inRow = std::min(columns, count - row * columns);
        spots.centres.push_back({middle + (float(column) - float(inRow - 1) / 2) * w, area.y + float(row) * h + lift});
    }
    return spots;
}

} // namespace GameContents::ZentrimCompany_comparison_fb2d63c4
