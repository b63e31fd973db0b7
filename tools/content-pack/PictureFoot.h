#pragma once
#include "engine/image/ImageDecoder.h"

#include <string_view>

namespace velmora::tools {

// Whether a picture shows a thing standing: a flat grey shadow across its foot, under a body of
// colour (the emoji owl stands on one). Straight RGBA, rows top first.
bool ShowsAShadowAtItsFoot(const engine::DecodedImage& picture);

// Whether the emoji font's picture of that name shows a shadow at its foot (ShowsAShadowAtItsFoot),
// read once a name; false for a name the font has no picture of.
bool EmojiStands(std::string_view name);

} // namespace velmora::tools
