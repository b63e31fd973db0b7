/*
 * Parses two tables of HTML colour strings into the fill and frame arrays as the component is
 * constructed, so both are filled before Awake or Start can run.
 */
#include "GameContents/kits/paint_book/PaintColor.h"

#include "engine/core/Log.h"

namespace GameContents::PaintBook {

namespace {
constexpr const char* kFill[PaintColor::kCount] = {
    "#2456c8", "#f9ddc2", "#652bd1", "#e493bd", "#eb6c2d", "#f5c16a", "#52b4d2", "#eb554e",
    "#abe6eb", "#e93383", "#817ee9", "#242423", "#9e207d", "#a06147", "#edf486", "#90b848",
    "#3f8a44", "#b4b5b1", "#757572", "#ffffff", "#65c6bc", "#517ec6", "#f6e34f", "#b52639"};
// Entry i frames fill i (index 0 pairs #2456c8 with #0042ab), so both tables must be reordered
// together.
constexpr const char* kFrame[PaintColor::kCount] = {
    "#0042ab", "#cebbb1", "#5b21b5", "#c57b9f", "#cb5a1b", "#d1a258", "#1498a8", "#c23840",
    "#91d4d5", "#b9106e", "#7a70d9", "#070707", "#92367b", "#965340", "#c5ca70", "#7a9e3a",
    "#177b41", "#9d9d9d", "#626260", "#bbbbbb", "#34ada9", "#3c699e", "#cec222", "#8e0023"};

engine::Color Parse(const char* text)
{
    engine::Color c = engine::Color::White();
    // A string that does not parse is logged and construction goes on.
    if (!engine::Color::TryParseHtml(text, c)) engine::Log::Error(std::string("[PaintColor] bad colour ") + text);
    // Alpha is forced to 1 whatever the string held.
    c.a = 1;
    return c;
}
} // namespace

PaintColor::PaintColor()
{
    for (int i = 0; i < kCount; ++i) {
        colorArray[size_t(i)] = Parse(kFill[i]);
        colorFrameArray[size_t(i)] = Parse(kFrame[i]);
    }
}

} // namespace GameContents::PaintBook
