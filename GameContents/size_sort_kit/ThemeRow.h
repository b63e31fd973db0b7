#pragma once
#include <string>
#include <vector>

namespace GameContents::SizeSortKit {

// One stage of a themed scene: its pair of objects, the outlines drawn while it runs, the
// voice that names its task and the highest count of accepted drops at which the idle hint
// still points at it.
struct StageRow {
    std::string list;
    std::string outlines; // empty: the theme has no outlines
    int taskClip = 1;
    int hintBound = 1;
};

// What one themed scene sets against the family: its type names, its stages, how the second
// object is shown, whether the stage start switches its slots on, how it ends, and how its drag
// items and slots behave.
struct ThemeRow {
    std::string theme;          // the type names' stem: "Ocean" gives OceanGameController, OceanDrag, OceanSlot
    std::string controllerName; // "OceanGameController"
    std::vector<StageRow> stages;
    std::vector<int> hintOrder; // stage indexes in the order the hint tries them
    float itemOneScale = 1.0f;
    bool slotsOn = true;
    std::vector<int> endCompliments = {0};

    // The drag item and slot.
    bool pressStopsHint = false;    // a press stops the hint timer, the release restarts it
    bool scalesBySize = false;      // a small item presses to 0.84 and returns to 0.8
    bool idleOnAccept = false;      // an accepted item's skeleton loops "idle"
    float lockSeconds = 1.5f;       // a rejected item cannot be grabbed for this long

    int Drops() const { return 2 * int(stages.size()); }
};

// The ocean scene: turtles, sea horses and starfish.
const ThemeRow& OceanTheme();

} // namespace GameContents::SizeSortKit
