#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace KernUtils::SoundManager::Audio {

// The binary record (MS-NRBF) of one boxed System.Boolean or System.Single that the sound
// settings are stored as. Reading accepts exactly the layout that writing produces.
std::string WriteBoxed(bool value);
std::string WriteBoxed(float value);
std::optional<bool> ReadBoxedBool(std::string_view bytes);
std::optional<float> ReadBoxedFloat(std::string_view bytes);

} // namespace KernUtils::SoundManager::Audio
