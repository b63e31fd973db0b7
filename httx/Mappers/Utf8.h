#pragma once
#include <string>
#include <string_view>

namespace Httx::Mappers {

// UTF-8 decoding in which every ill-formed sequence (maximal subpart) becomes U+FFFD.
std::string DecodeUtf8(std::string_view bytes);

} // namespace Httx::Mappers
