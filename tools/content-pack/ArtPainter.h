#pragma once
#include <string>
#include <string_view>

namespace velmora::tools {

// Placeholder art described in JSON, painted into a PNG, so pictures stay readable sources:
//   {"width": 512, "height": 256,
//    "gradient": {"top": "#RRGGBB[AA]", "bottom": "#..."},          (optional background)
//    "shapes": [
//      {"circle": [cx, cy, r], "color": "#..."},
//      {"rect": [x, y, w, h], "radius": 12, "color": "#..."},         (radius optional)
//      {"polygon": [[x, y], ...], "color": "#..."},                   (star-shaped about its centre)
//      {"text": "Velmora", "at": [cx, baseline], "size": 96, "fit": 400, "color": "#..."}]}
// A text wider than its "fit" (optional) is drawn smaller, to that width, about the same middle.
// Coordinates are pixels from the top left. Shapes are painted in order, smoothed by
// painting at twice the size. Throws std::runtime_error with the reason for a bad description.
std::string PaintArt(std::string_view json, const std::string& where);

} // namespace velmora::tools
