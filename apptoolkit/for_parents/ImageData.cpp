/*
 * Stores an arrived picture, names it after its path and hands it to the listeners.
 */
#include "apptoolkit/for_parents/ImageData.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

void ImageData::SetTexture(std::shared_ptr<engine::Texture2D> texture)
{
    _texture = std::move(texture);
    // Null clears the stored picture without telling the listeners.
    if (!_texture) return;
    // A picture without a path gets an empty name.
    _texture->SetName(ImgPath.value_or(""));
    engine::Log::Info("=======set tex============= ------ " + Md5Hash.value_or("") + " texture.name: " + _texture->Name());
    OnUpdate.Raise(_texture);
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
