#pragma once
// The frame time the shell's scene tests step the engine with.
namespace Velmora::shell_tests {
inline constexpr float kDt = 0.05f;
} // namespace Velmora::shell_tests
