#pragma once
#include "engine/image/ImageDecoder.h"

#include <optional>
#include <string_view>

namespace velmora::tools {

// Whether a picture shows a thing standing: a flat grey shadow across its foot, under a body of
// colour (the emoji owl stands on one). Straight RGBA, rows top first.
bool ShowsAShadowAtItsFoot(const engine::DecodedImage& picture);

// The box round what a picture paints (its pixels that are not see-through), in its pixels from
// the top left, right and bottom past its last pixel; none for a picture that paints nothing.
struct PaintedPixels {
    int left, top, right, bottom;
};
std::optional<PaintedPixels> PaintedPixelsOf(const engine::DecodedImage& picture);

// Whether the emoji font's picture of that name shows a shadow at its foot (ShowsAShadowAtItsFoot),
// read once a name; false for a name the font has no picture of.
bool EmojiStands(std::string_view name);

// Where the emoji font's picture of that name paints in the square it is drawn in: the box round
// its pixels as fractions of the square's side from its top left (its see-through margins left
// out), read once a name; the whole square for a name the font has no picture of.
struct PaintedShare {
    float left = 0, top = 0, right = 1, bottom = 1;
};
PaintedShare EmojiPaintedShare(std::string_view name);

} // namespace velmora::tools
