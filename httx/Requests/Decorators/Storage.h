#pragma once
#include <cstdint>

namespace Httx::Requests::Decorators {

// Which cache a Cache node turns on.
enum class Storage : std::int32_t { Memory = 0, Disk = 1, Native = 2 };

} // namespace Httx::Requests::Decorators
