#pragma once
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Sprite;
}

namespace GameContents::CountingKit {

// The number a picture's name spells in decimal digits ("7" for the picture of seven); nothing,
// with a log line naming `owner`, when the picture is missing or its name is no whole number.
std::optional<int> NumberNamed(const std::shared_ptr<engine::Sprite>& picture, const std::string& owner);

// A uniform draw from 0 up to but not including n; an empty range gives 0.
int Draw(int n);

} // namespace GameContents::CountingKit
