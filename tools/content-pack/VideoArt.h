#pragma once
#include <string>
#include <string_view>

namespace velmora::tools {

// A sample clip described in JSON, drawn frame by frame like placeholder art and encoded into
// MP4 (MPEG-4 pictures, AAC sound), the same bytes on every run:
//   {"width": 320, "height": 180, "fps": 25, "seconds": 6,
//    "gradient": {"top": "#RRGGBB", "bottom": "#RRGGBB"},               (the background)
//    "number": {"at": [cx, baseline], "size": 110, "color": "#..."},      (the second's number, 1 first)
//    "bar": {"y": 150, "width": 60, "height": 16, "radius": 8, "color": "#..."},  (crosses left to right)
//    "tone": {"frequency": 440, "volume": 0.4}}                           (optional)
// Throws std::runtime_error with the reason for a bad description.
std::string PaintVideo(std::string_view json, const std::string& where);

} // namespace velmora::tools
