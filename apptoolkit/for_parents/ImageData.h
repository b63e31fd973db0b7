#pragma once
#include "engine/core/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace engine { class Texture2D; }

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

// One picture of the parents' pages: its version hash and its path under the picture domain.
// Page views subscribe to OnUpdate and pick their target by the picture's name.
class ImageData {
public:
    ImageData() = default;
    ImageData(std::optional<std::string> md5, std::optional<std::string> path)
        : Md5Hash(std::move(md5)), ImgPath(std::move(path)) {}

    std::optional<std::string> Md5Hash;
    std::optional<std::string> ImgPath;

    engine::Event<const std::shared_ptr<engine::Texture2D>&> OnUpdate;

    const std::shared_ptr<engine::Texture2D>& Texture() const { return _texture; }
    // Renames the picture after the path before raising, since listeners match by name.
    void SetTexture(std::shared_ptr<engine::Texture2D> texture);

private:
    std::shared_ptr<engine::Texture2D> _texture;
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
