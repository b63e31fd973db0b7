#pragma once
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace PelloMi::MoreApps {

// A picture of the shelf folder as a sprite over the whole texture (pivot in the centre, 100
// pixels per unit); null when the name is no plain file name or the file holds no picture.
// The names come from the server's documents, so only plain names become paths.
std::shared_ptr<engine::Sprite> LoadShelfPicture(const std::string& fileName);

} // namespace PelloMi::MoreApps
