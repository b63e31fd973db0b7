/*
 * Stores the given short code, looks up the picture for that language and puts it in the image;
 * when no picture can be loaded it logs an error and leaves the image as it was, though the code
 * stays stored.
 */
#include "apptoolkit/locale/LocaleSample.h"

#include "apptoolkit/locale/Locale.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

namespace PelloMi {

void LocaleSample::OnButtonPressed(const std::string& code)
{
    Locale::SetShortCode(code);
    // Must follow the store above, because the path is built from the stored code.
    const std::string path = Locale::LocalizedPathForResources(PictureName);
    engine::Log::Info(path);
    auto file = engine::Resources::Find(path);
    auto bytes = file.empty() ? std::nullopt : engine::Files::Read(file);
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    if (!bytes || !texture->LoadImage(bytes->data(), bytes->size())) {
        engine::Log::Error("LocaleSample: no picture at " + path);
        return;
    }
    if (auto* image = tempImage.Get())
        image->SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, float(texture->Width()), float(texture->Height()))));
}

} // namespace PelloMi
