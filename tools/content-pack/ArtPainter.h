#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace velmora::tools {

// Placeholder art described in JSON, painted into a PNG, so pictures stay readable sources:
//   {"width": 512, "height": 256,
//    "gradient": {"top": "#RRGGBB[AA]", "bottom": "#..."},          (optional background)
//    "shapes": [
//      {"circle": [cx, cy, r], "color": "#..."},
//      {"rect": [x, y, w, h], "radius": 12, "color": "#..."},         (radius optional)
//      {"polygon": [[x, y], ...], "color": "#..."},                   (star-shaped about its centre)
//      {"text": "Velmora", "at": [cx, baseline], "size": 96, "fit": 400, "color": "#..."},
//      {"text": "7", "centre": [cx, cy], "size": 96, "color": "#..."},   (the glyphs' box about the point)
//      {"emoji": "apple", "at": [cx, cy], "size": 96, "tint": "#..."}]}          (tint optional)
// ("silhouette": "#RRGGBBAA" in place of a tint paints the emoji's shape only, in that colour)
// Each shape is one of these, in its form (ShapeKind.h reads it so for the stage model too).
// A text wider than its "fit" (optional) is drawn smaller, to that width, about the same middle.
// A text's "outline" (optional, pixels) paints its letters grown by that much on every side: laid
// under the same text, a stroke round it. A text's "guide": true marks letters laid faint on
// purpose (a place still to fill, a shape to trace over): not words to read yet.
// An emoji is a picture of the colour emoji font chosen by name (tools/content-pack/EmojiNames.cpp
// lists them), fitted into a size x size square about its centre; a tint keeps its shading and
// replaces its hue; a silhouette paints its shape in that one colour. Where nothing is painted
// the picture stays clear.
// Coordinates are pixels from the top left. Shapes are painted in order, smoothed by
// painting at twice the size. Throws std::runtime_error with the reason for a bad description.
// With `texts`, each text painted (an outline's stroke aside) as it stands on what was painted
// before it, so a picture's words can be checked for reading.
struct ArtText {
    std::string text;
    float size = 0; // its letters' size in picture pixels
    bool bold = false;
    // The contrast of its colour with the ground under its letters, the least and the most
    // over them; both 0 where the letters stand on clear pixels only.
    float lowest = 0, highest = 0;
    // Its letters' share that stands on clear pixels, where whatever the picture is laid on shows.
    float onClear = 0;
    // Marked a guide: faint on purpose, a place still to fill rather than letters to read.
    bool guide = false;
    // Its letters' inked box in picture pixels, from the picture's top left.
    float left = 0, top = 0, width = 0, height = 0;
};
std::string PaintArt(std::string_view json, const std::string& where, std::vector<ArtText>* texts = nullptr);

} // namespace velmora::tools
