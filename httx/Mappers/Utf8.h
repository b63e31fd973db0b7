#pragma once
#include "engine/core/Utf8.h"

#include <string>
#include <string_view>

namespace Httx::Mappers {

// Bytes as text in which every ill-formed sequence (maximal subpart) becomes U+FFFD.
inline std::string DecodeUtf8(std::string_view bytes) { return engine::Utf8::Sanitize(bytes); }

} // namespace Httx::Mappers
