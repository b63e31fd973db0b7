#pragma once
#include "engine/core/Vector.h"

namespace engine {

// Where a frame of the screen's size is shown inside a window of another size: scaled by one
// factor so that it fits whole, centred, with black bars on the two sides it does not fill.
// The window draws its frames and maps its pointer through the same box, so a press lands on
// the screen pixel that is shown under it. Window pixels count from the top left (y down),
// screen pixels from the bottom left (y up).
struct Letterbox {
    Vector2Int frame{1, 1};  // the frame's size in screen pixels
    Vector2Int window{1, 1}; // the window's size in window pixels
    Vector2Int origin;       // the shown frame's top left corner in the window
    Vector2Int size{1, 1};   // the shown frame's size in window pixels

    static Letterbox Fit(Vector2Int frame, Vector2Int window);

    // The window size that shows a frame whole on a display area: the frame's own size when it
    // fits, else the frame scaled down to fit, its aspect kept.
    static Vector2Int WindowSizeFor(Vector2Int frame, Vector2Int display);

    // The screen pixel shown at a window point. A point in a bar or outside the window is
    // taken to the nearest frame pixel, and the answer is false.
    bool ToScreen(Vector2 windowPoint, Vector2& screenPoint) const;

    // The window point at the centre of where a screen point is shown (the inverse of ToScreen).
    Vector2 ToWindow(Vector2 screenPoint) const;

    // The frame column (from the left) and row (from the top) drawn at a column or row of the
    // shown frame (0 .. size - 1).
    int SourceColumn(int shownColumn) const;
    int SourceRow(int shownRow) const;

    bool Covers(Vector2Int windowPixel) const;
    bool operator==(const Letterbox&) const = default;
};

} // namespace engine
