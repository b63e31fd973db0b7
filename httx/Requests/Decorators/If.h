#pragma once
#include <cstdint>

namespace Httx::Requests::Decorators {

// The conditional header a Match node sends.
enum class If : std::int32_t { Match = 0, NoneMatch = 1, UnmodifiedSince = 2, ModifiedSince = 3 };

} // namespace Httx::Requests::Decorators
