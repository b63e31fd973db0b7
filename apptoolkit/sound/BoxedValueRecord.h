#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace KernUtils::SoundManager::Audio {

// The binary record (MS-NRBF) of one boxed System.Boolean or System.Single that the sound
// settings are stored as. Writing gives the three-record layout; reading takes any stream of
// the format whose root object is a boxed value of the asked type, and nothing else.
std::string WriteBoxed(bool value);
std::string WriteBoxed(float value);
std::optional<bool> ReadBoxedBool(std::string_view bytes);
std::optional<float> ReadBoxedFloat(std::string_view bytes);

} // namespace KernUtils::SoundManager::Audio
