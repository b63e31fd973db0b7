/*
 * Builds the ocean theme's settings once, on the first call, and gives every caller the same
 * constant row.
 */
#include "GameContents/size_sort_kit/ThemeRow.h"

namespace GameContents::SizeSortKit {

const ThemeRow& OceanTheme()
{
    static const ThemeRow row = [] {
        ThemeRow r;
        r.theme = "Ocean";
        r.controllerName = "OceanGameController";
        // Three stages make Drops() 2 * 3 = 6, and the bounds split the counts 0-1, 2-3 and 4-5
        // among them.
        r.stages = {{"turtleObjects", "turtleObjectsSlot", 1, 1},
                    {"seaHorseObjects", "seaHorseObjectsSlot", 2, 3},
                    {"starFishObjects", "starFishObjectsSlot", 3, 5}};
        r.hintOrder = {0, 1, 2};
        r.itemOneScale = 0.8f;
        r.slotsOn = true;
        r.endCompliments = {0};
        r.pressStopsHint = true;
        r.scalesBySize = true;
        r.idleOnAccept = true;
        r.lockSeconds = 1.5f;
        return r;
    }();
    return row;
}

} // namespace GameContents::SizeSortKit
