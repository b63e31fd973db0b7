/*
 * Fits a frame into a window at its own aspect ratio, centred between bars, and converts points
 * between the two. Window points count y down from the top, screen points count it up from the
 * bottom, so both conversions flip y. Fit computes the size and origin that the other members rely
 * on.
 */
#include "engine/input/Letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
// Keeps later divisions by a width or height from dividing by zero.
Vector2Int AtLeastOne(Vector2Int v) { return {std::max(1, v.x), std::max(1, v.y)}; }

// The frame pixel under a shown pixel's centre, each axis scaled from its shown length so
// that the frame's edges are always drawn.
int Source(int shown, int shownLength, int frameLength)
{
    shown = std::clamp(shown, 0, shownLength - 1);
    // Widened to 64 bits so the product cannot overflow. With 8 shown pixels for 4 frame pixels,
    // shown pixel 5 gives 11 * 4 / 16 = 2.
    return int((2 * int64_t(shown) + 1) * frameLength / (2 * int64_t(shownLength)));
}
} // namespace

Letterbox Letterbox::Fit(Vector2Int frame, Vector2Int window)
{
    Letterbox box;
    box.frame = AtLeastOne(frame);
    box.window = AtLeastOne(window);
    const double scale =
        std::min(double(box.window.x) / double(box.frame.x), double(box.window.y) / double(box.frame.y));
    // A 200x100 frame in a 100x100 window has scale 0.5, size 100x50 and origin (0, 25). The clamp
    // keeps a very thin frame from rounding to nothing.
    box.size = {std::clamp(int(std::lround(double(box.frame.x) * scale)), 1, box.window.x),
                std::clamp(int(std::lround(double(box.frame.y) * scale)), 1, box.window.y)};
    box.origin = {(box.window.x - box.size.x) / 2, (box.window.y - box.size.y) / 2};
    return box;
}

Vector2Int Letterbox::WindowSizeFor(Vector2Int frame, Vector2Int display)
{
    frame = AtLeastOne(frame);
    display = AtLeastOne(display);
    // A frame that fits is not enlarged. One of 200x100 on a 100x100 display becomes 100x50.
    if (frame.x <= display.x && frame.y <= display.y) return frame;
    // Scaled by the tighter side; the other side rounds down so the window never overhangs.
    if (int64_t(frame.x) * display.y >= int64_t(frame.y) * display.x)
        return AtLeastOne({display.x, int(int64_t(frame.y) * display.x / frame.x)});
    return AtLeastOne({int(int64_t(frame.x) * display.y / frame.y), display.y});
}

bool Letterbox::ToScreen(Vector2 windowPoint, Vector2& screenPoint) const
{
    const int wx = int(std::floor(windowPoint.x)), wy = int(std::floor(windowPoint.y));
    const bool inside = Covers({wx, wy});
    // Points on the bars are pulled to the nearest shown pixel, so `screenPoint` is set even when
    // the result is false.
    const int shownX = std::clamp(wx - origin.x, 0, size.x - 1);
    const int shownY = std::clamp(wy - origin.y, 0, size.y - 1);
    screenPoint = {float(SourceColumn(shownX)), float(frame.y - 1 - SourceRow(shownY))};
    return inside;
}

Vector2 Letterbox::ToWindow(Vector2 screenPoint) const
{
    // The half pixel aims at the pixel's centre: in a frame 100 high, y = 99 is 0.5 from the top.
    const float fromTop = float(frame.y) - screenPoint.y - 0.5f;
    return {float(origin.x) + (screenPoint.x + 0.5f) * float(size.x) / float(frame.x),
            float(origin.y) + fromTop * float(size.y) / float(frame.y)};
}

int Letterbox::SourceColumn(int shownColumn) const { return Source(shownColumn, size.x, frame.x); }
int Letterbox::SourceRow(int shownRow) const { return Source(shownRow, size.y, frame.y); }

bool Letterbox::Covers(Vector2Int p) const
{
    return p.x >= origin.x && p.x < origin.x + size.x && p.y >= origin.y && p.y < origin.y + size.y;
}

} // namespace engine
