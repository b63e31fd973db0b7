#pragma once
#include <string>

namespace engine::Guid {

// A random (version 4) GUID as 36 lower-case hexadecimal characters with hyphens.
std::string NewV4();

} // namespace engine::Guid
