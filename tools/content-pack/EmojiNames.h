#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace velmora::tools {

// The pictures a content source may ask for by name ("apple", "cat", "car"...): each a single
// code point of the colour emoji font, so no shaping is needed to find its glyph.
std::optional<char32_t> EmojiCodepoint(std::string_view name);

// Every name, in order, for the message that refuses an unknown one and for the tests.
const std::string& EmojiNameList();

} // namespace velmora::tools
