#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace PelloMi {

// Standard Base64 with padding.
std::string Base64Encode(std::string_view bytes);
// Nothing when the text is not well-formed Base64; spaces, tabs and line breaks are skipped.
std::optional<std::string> Base64Decode(std::string_view text);

} // namespace PelloMi
